#pragma once
#include <cstdint>
#include <string_view>

#include "editor/image_buffer.h"

namespace vantorel {

// Fills an image that the caller has cleared to blank cells from the bytes of a file: rows
// of `width` cells (1..80; others are taken as the nearest), character then attribute, up
// to 200 rows; a final partial row and a SAUCE record are not read.
void DecodeBinaryFile(ImageBuffer& image, std::string_view bytes, int width);

}  // namespace vantorel
