#pragma once
#include "editor/session.h"

namespace vantorel {

// Alt-R: two corners marked as a block is (block/block_mode.h, in any direction), then
// "R)ectangle E)llipse L)ine" and, but for a line, "O)utline F)illed" on row 24, then the
// character to draw with, in the current colour (editor/shape_raster.h). In line-draw mode
// an outline rectangle is drawn in box lines of the current line style that join the lines
// it meets (editor/box_rectangle.h); in the half-block brush every shape is drawn in half
// cells in the foreground colour, a row of cells two rows of halves. Mirror mode draws the
// shape mirrored too. Esc at any question draws nothing.
void ShapesCommand(Session& s);

}  // namespace vantorel
