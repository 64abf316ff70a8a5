#include "files/pipe_decoder.h"

// Placeholder until this decoder is built.

namespace vantorel {

void DecodePipeFile(ImageBuffer&, std::string_view, uint8_t) {}

}  // namespace vantorel
