#pragma once
#include "codecs/codec.h"
#include "image/image_buffer.h"

namespace vantorel {

// The XBin file of the request's rectangle (codecs/xbin_header.h): its width and height, the
// image's palette and font when it has them, the non-blink flag when it is in iCE mode, and
// the cells compressed when that makes the file smaller. Runs never cross a row's end.
EncodedFile EncodeXBin(const ImageBuffer& image, const EncodeRequest& request);

}  // namespace vantorel
