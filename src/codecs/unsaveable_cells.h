#pragma once
#include "codecs/codec.h"
#include "image/image_buffer.h"

namespace vantorel {

// The cells of the request's rectangle that a file in its format cannot hold, so that they
// would read back as something else, as the format's row of the format table counts them.
// Blink, which pipe and ASCII files drop, does not count.
int CountUnsaveableCells(const ImageBuffer& image, const EncodeRequest& request);

// The counts of the formats read by the ANSI decoder: the characters it takes as a line end,
// the end of the text or a control.
int UnsaveableInAnsi(const ImageBuffer& image, const EncodeRequest& request);
// The counts of the formats read by the pipe decoder (pipe and ASCII): the characters it
// takes as a line end, the end of the text or a control, and those that start a colour code
// it reads.
int UnsaveableInPipeText(const ImageBuffer& image, const EncodeRequest& request);

}  // namespace vantorel
