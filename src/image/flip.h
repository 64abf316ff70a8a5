#pragma once
#include "image/image_buffer.h"

namespace vantorel {

// The rectangle x1..x2, y1..y2 (inclusive, inside the image) flipped in place with its
// characters turned too (pc/char_twins.h): horizontally each row reverses and every
// character becomes its left-right twin; vertically the rows reverse and every character
// becomes its top-bottom twin. Each flip undoes itself.
void FlipHorizontally(ImageBuffer& image, int x1, int y1, int x2, int y2);
void FlipVertically(ImageBuffer& image, int x1, int y1, int x2, int y2);

}  // namespace vantorel
