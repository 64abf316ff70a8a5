#pragma once
#include "editor/image_buffer.h"

namespace vantorel {

// Overlapping block moves inside the image, shared by typing, deleting and the line and
// column edits. None fills the vacated cell or row: each caller writes the blank it needs.

// Cells x..79 of row y move one cell right; the cell of column 80 is lost. No-op at x = 80.
void ShiftCellsRight(ImageBuffer& image, int x, int y);
// Cells x+1..80 of row y move one cell left; column 80 keeps its old cell. No-op at x = 80.
void ShiftCellsLeft(ImageBuffer& image, int x, int y);
// Rows y..199 move one row down; row 200 is lost. No-op at y = 200.
void ShiftRowsDown(ImageBuffer& image, int y);
// Rows y+1..200 move one row up; row 200 keeps its old cells. No-op at y = 200.
void ShiftRowsUp(ImageBuffer& image, int y);

}  // namespace vantorel
