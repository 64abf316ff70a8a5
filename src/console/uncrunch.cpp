#include "console/uncrunch.h"

// Placeholder until this command is built.

namespace vantorel {

void Uncrunch(std::span<const uint8_t>, ScreenCell*, int) {}

}  // namespace vantorel
