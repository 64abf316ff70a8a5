#pragma once
#include <cstdint>
#include <string_view>

#include "codecs/decoded_rows.h"
#include "image/image_buffer.h"

namespace vantorel {

// Fills an image that the caller has cleared to blank cells from the bytes of a file: rows
// of `rowCells` cells (at least 1), character then attribute, each cut to the image's width,
// up to the image's height; a final partial row and a SAUCE record are not read, nor the
// byte 26 before the record when the record's FileSize leaves it out. The image is `rows` rows
// tall to the decoder when that is more than its height: it grows, with `blank` cells, to the
// rows read.
DecodedRows DecodeBinaryRows(ImageBuffer& image, std::string_view bytes, int rowCells, int rows = 0,
                             Cell blank = Cell{});

// DecodeBinaryRows with rows of `width` cells, 1..the image's width (others are taken as the
// nearest).
DecodedRows DecodeBinaryFile(ImageBuffer& image, std::string_view bytes, int width);

}  // namespace vantorel
