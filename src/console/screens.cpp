#include "console/screens.h"

// Placeholder until this command is built.

namespace vantorel {

std::span<const uint8_t> SplashScreen() { return {}; }
std::span<const uint8_t> MciBoxScreen() { return {}; }

}  // namespace vantorel
