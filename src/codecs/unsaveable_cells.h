#pragma once
#include "codecs/codec.h"
#include "image/image_buffer.h"

namespace vantorel {

// The counts of the formats read by the ANSI decoder: the characters it takes as a line end,
// the end of the text or a control.
int UnsaveableInAnsi(const ImageBuffer& image, const EncodeRequest& request);
// The counts of the formats read by the pipe decoder (pipe and ASCII): the characters it
// takes as a line end, the end of the text or a control, and those that start a colour code
// it reads.
int UnsaveableInPipeText(const ImageBuffer& image, const EncodeRequest& request);

}  // namespace vantorel
