#include "files/binary_decoder.h"

// Placeholder until this decoder is built.

namespace vantorel {

void DecodeBinaryFile(ImageBuffer&, std::string_view, int) {}

}  // namespace vantorel
