#pragma once
#include <cstdint>
#include <string_view>

#include "codecs/decoded_rows.h"
#include "image/image_buffer.h"

namespace vantorel {

// Whether the bytes begin as an XBin file does.
bool LooksLikeXBin(std::string_view bytes);

// Reads an XBin file (codecs/xbin_header.h) into `image`: gives it the file's width and
// height (at most 1,000 x 10,000; what lies beyond is cut), its iCE mode from the non-blink
// flag, and the file's palette and font when it has them. The cells are read from the bytes
// before any SAUCE metadata (or, when those are too few, from all of them). A header whose
// sizes the data does not hold, a font height outside 1..32 or compressed runs that end early
// give a failure and leave the image as it was.
DecodedRows DecodeXBinFile(ImageBuffer& image, std::string_view bytes, uint8_t blankAttr);

}  // namespace vantorel
