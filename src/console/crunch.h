#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "pc/screen_cell.h"

namespace vantorel {

// Two cells look the same on screen: same character and attribute, except that the
// foreground of a space does not show.
bool LooksSame(ScreenCell a, ScreenCell b);

// Encodes the first `rows` rows of an 80-column screen as a crunched stream for Uncrunch.
// Each row ends with a new line; blanks at the end of a row (spaces on black, no blink)
// are left out, so on a cleared black screen the stream draws a screen that looks the same.
std::vector<uint8_t> CrunchScreen(std::span<const ScreenCell> cells, int rows);

}  // namespace vantorel
