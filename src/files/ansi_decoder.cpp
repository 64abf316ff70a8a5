#include "files/ansi_decoder.h"

// Placeholder until this decoder is built.

namespace vantorel {

void DecodeAnsiFile(ImageBuffer&, std::string_view, uint8_t) {}

}  // namespace vantorel
