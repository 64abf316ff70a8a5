#pragma once
#include "editor/session.h"

namespace vantorel {

// Copies image rows TopLine..TopLine+22 to screen rows 1..23.
void Redraw(Session& s);
// Copies rows top..top+22 of `image` to screen rows 1..23.
void DrawImageRows(Console& con, const ImageBuffer& image, int top);
// Every cell blank (space, DefaultAttr), CurrentFileName emptied, Modified cleared.
void ClearImage(Session& s);

}  // namespace vantorel
