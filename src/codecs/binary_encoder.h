#pragma once
#include "codecs/codec.h"
#include "image/image_buffer.h"

namespace vantorel {

// The Binary file of the request's rectangle: its cells' own bytes, row by row.
EncodedFile EncodeBinary(const ImageBuffer& image, const EncodeRequest& request);

}  // namespace vantorel
