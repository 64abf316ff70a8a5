#pragma once
#include "codecs/text_encoder.h"
#include "image/image_buffer.h"

namespace vantorel {

// The cells of the request's rectangle that a file in its format cannot hold, so that they
// would read back as something else: characters that the format's reader takes as a line
// end, the end of the text or a control, and in files read by the pipe decoder (pipe and
// ASCII) the characters that start a colour code it reads. Binary holds every cell. Blink,
// which pipe and ASCII files drop, does not count.
int CountUnsaveableCells(const ImageBuffer& image, const EncodeRequest& request);

}  // namespace vantorel
