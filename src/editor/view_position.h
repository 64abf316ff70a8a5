#pragma once
#include "editor/session.h"

namespace vantorel {

// The only routines that move the cursor and the view. Each keeps
// CursorY == TopLine + ScreenRow - 1, CursorX == LeftColumn + ScreenCol - 1 and the view
// inside the image. The view's columns move by 20 when the cursor leaves them.

// The cursor to (x, y), both kept inside the image. The view stays where it is when row y
// shows and otherwise scrolls the fewest rows that bring it on screen.
void MoveCursorTo(Session& s, int x, int y);
// The cursor to (x, y), with the view's top line as near to `topLine` as shows row y.
void MoveCursorAndView(Session& s, int x, int y, int topLine);
// The cursor one row down, for a rectangle `height` rows high whose top row is the cursor's,
// unless the rectangle's bottom row is the image's last. The view follows by one row while
// the rectangle's bottom is on or below the view's last row.
void StepRectDown(Session& s, int height);

}  // namespace vantorel
