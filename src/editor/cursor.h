#pragma once
#include "editor/session.h"

namespace vantorel {

// The single steps: each records LastDirection, also when the cursor cannot move, and
// scrolls the view by one row when the cursor pushes against the view's first or last row.
void CursorLeft(Session& s);
void CursorRight(Session& s);
void CursorUp(Session& s);
void CursorDown(Session& s);
// The same step in `within`, the image the view shows: the edited one, or one being browsed.
void CursorStep(Session& s, const ImageBuffer& within, Direction direction);

// The jumps of Home, End, PgUp, PgDn (by the view's rows), Ctrl-PgUp and Ctrl-PgDn.
void CursorHome(Session& s);
void CursorEnd(Session& s);
void PageUp(Session& s);
void PageDown(Session& s);
void TopOfImage(Session& s);
void BottomOfImage(Session& s);

// key scan::CtrlHome: to the first text cell (one not blank) of the row; scan::CtrlEnd:
// one past the last text cell, at most column 80. A row without text cells leaves the cursor
// alone.
void MoveToTextEdge(Session& s, int key);

}  // namespace vantorel
