#pragma once
#include <cstdint>
#include <string_view>

#include "editor/image_buffer.h"

namespace vantorel {

// Fills an image that the caller has cleared to blank cells from the bytes of a file.
void DecodePipeFile(ImageBuffer& image, std::string_view bytes, uint8_t defaultAttr);

}  // namespace vantorel
