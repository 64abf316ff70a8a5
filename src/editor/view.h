#pragma once
#include <functional>

#include "editor/session.h"

namespace vantorel {

// How an image cell shows on screen, given its place (x, y) in the image and the cell.
using CellLook = std::function<Cell(int x, int y, Cell cell)>;

// The part of the image a view shows: its top row and its first column.
struct ViewOrigin {
  int TopLine = 1;
  int LeftColumn = 1;
};
inline ViewOrigin ViewOf(const EditorState& e) { return {e.TopLine, e.LeftColumn}; }

// Screen rows firstRow..lastRow show the view's columns of image rows from the origin's top line +
// firstRow - 1 on, each cell as `look` makes it (as it is without one); places past the
// image's last row or column show blank. The only routine that copies the image to the
// screen.
void DrawImageRows(Console& console, const ImageBuffer& image, ViewOrigin origin, int firstRow,
                   int lastRow, const CellLook& look = nullptr);
// Copies the view of the edited image to the view's screen rows.
void Redraw(Session& s);
// Copies image rows first..last, as far as the view shows them, to their screen rows.
void RedrawImageRows(Session& s, int first, int last);
// A new image: 80 x 200 blank cells (space, DefaultAttr), CurrentFileName emptied,
// Modified cleared, the cursor kept inside it.
void ClearImage(Session& s);

}  // namespace vantorel
