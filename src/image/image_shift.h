#pragma once
#include "image/image_buffer.h"

namespace vantorel {

// Overlapping block moves inside the image, shared by typing, deleting and the line and
// column edits. None fills the vacated cell or row: each caller writes the blank it needs.

// W and H are the image's width and height; a row's shift ends at column `last` (W when 0).
// Cells x..W-1 of row y move one cell right; the cell of column W is lost. No-op at x = W.
void ShiftCellsRight(ImageBuffer& image, int x, int y, int last = 0);
// Cells x+1..W of row y move one cell left; column W keeps its old cell. No-op at x = W.
void ShiftCellsLeft(ImageBuffer& image, int x, int y, int last = 0);
// Rows y..H-1 move one row down; row H is lost. No-op at y = H.
void ShiftRowsDown(ImageBuffer& image, int y);
// Rows y+1..H move one row up; row H keeps its old cells. No-op at y = H.
void ShiftRowsUp(ImageBuffer& image, int y);

}  // namespace vantorel
