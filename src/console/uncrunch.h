#pragma once
#include <cstdint>
#include <span>

#include "pc/screen_cell.h"

namespace vantorel {

// Draws a crunched screen stream into the 80 x 25 cells, starting at cell index
// `destination` (0 = row 1, column 1). Nothing is drawn outside the screen, and a stream
// that ends inside a run draws what came before and stops.
void Uncrunch(std::span<const uint8_t> stream, ScreenCell* screen, int destination = 0);

}  // namespace vantorel
