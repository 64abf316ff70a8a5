#pragma once
#include <cstdint>

namespace vantorel {

// The character that shows a character's picture flipped: left-right (a horizontal flip, a
// mirror about a vertical line) or top-bottom (a vertical flip). Box pieces, half blocks,
// arrows, triangles, brackets and slashes have twins; every other character, the letters
// and digits included, is its own twin. Each table is an involution.
uint8_t LeftRightTwin(uint8_t ch);
uint8_t TopBottomTwin(uint8_t ch);

}  // namespace vantorel
