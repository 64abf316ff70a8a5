#pragma once
#include <cstdint>
#include <span>

namespace vantorel {

// The two screens in crunched form, for Uncrunch at row 1, column 1: the start-up screen
// (logo and credits, drawn on a cleared black screen) and the frame of the MCI code
// listing (help lines on rows 2 and 3, three panes on rows 4..20).
std::span<const uint8_t> SplashScreen();
std::span<const uint8_t> MciBoxScreen();

}  // namespace vantorel
