#pragma once
#include <functional>

#include "editor/session.h"

namespace vantorel {

// How an image cell shows on screen, given its place (x, y) in the image and the cell.
using CellLook = std::function<Cell(int x, int y, Cell cell)>;

// Screen rows firstRow..lastRow show image rows from topLine + firstRow - 1 on, each cell
// as `look` makes it (as it is without one). The only routine that copies the image to
// the screen.
void DrawImageRows(Console& console, const ImageBuffer& image, int topLine, int firstRow,
                   int lastRow, const CellLook& look = nullptr);
// Copies image rows TopLine..TopLine+22 to screen rows 1..23.
void Redraw(Session& s);
// Copies rows top..top+22 of `image` to screen rows 1..23.
void DrawImageRows(Console& con, const ImageBuffer& image, int top);
// Every cell blank (space, DefaultAttr), CurrentFileName emptied, Modified cleared.
void ClearImage(Session& s);

}  // namespace vantorel
