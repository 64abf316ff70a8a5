#pragma once
#include <optional>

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
// The same in `within`, the image the view shows: the edited one, or one being browsed.
void MoveCursorAndView(Session& s, const ImageBuffer& within, int x, int y, int topLine);
// The cursor one row down in `within`, for a rectangle `height` rows high whose top row is
// the cursor's, unless the rectangle's bottom row is the image's last. The view follows by
// one row while the rectangle's bottom is on or below the view's last row.
void StepRectDown(Session& s, const ImageBuffer& within, int height);
// The view `rows` rows further down (up when negative), kept inside the image; the cursor
// keeps its cell while that shows, and otherwise moves to the nearest row that does.
void ScrollView(Session& s, int rows);

// An image cell, 1-based.
struct ImagePlace {
  int X = 0, Y = 0;
  bool operator==(const ImagePlace&) const = default;
};
// The image cell that screen cell (x, y) shows; none for a place of the screen that shows
// no image cell (the status rows, past the image's edge).
std::optional<ImagePlace> ImagePlaceAt(const Session& s, int x, int y);
// The image cell shown nearest to screen cell (x, y): for a drag that leaves the view.
ImagePlace ImagePlaceNear(const Session& s, int x, int y);

}  // namespace vantorel
