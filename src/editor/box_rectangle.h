#pragma once
#include <cstdint>

#include "editor/shape_raster.h"
#include "image/image_buffer.h"

namespace vantorel {

// The outline rectangle with corners `a` and `b` drawn in box lines of line style 1..4
// (editor/line_draw.h) in `attr`. Each piece of the border also joins every box line outside
// the border (or inside it) whose piece next to it points at it, so that a line that meets
// the rectangle ends in a tee or crosses it. A border one cell thin is a straight line.
void DrawBoxRectangle(ImageBuffer& image, Point a, Point b, int style, uint8_t attr);

}  // namespace vantorel
