#pragma once
#include <cstdint>
#include <span>

namespace vantorel {

// The two screens stored in crunched form.
std::span<const uint8_t> SplashScreen();
std::span<const uint8_t> MciBoxScreen();

}  // namespace vantorel
