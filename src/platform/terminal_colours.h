#pragma once
#include <cstdint>
#include <string>

#include "platform/screen_cell.h"

namespace vantorel {

// The first `rows` screen rows as text a terminal shows in their colours: SGR sequences
// and UTF-8 glyphs, each row ended by CR LF, attributes reset at the end. Trailing blanks
// on a black background are left out. With `sixteenColours` off, bright foregrounds are
// shown as bold.
std::string ColourText(const ScreenCell* cells, int rows, bool sixteenColours);

}  // namespace vantorel
