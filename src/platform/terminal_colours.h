#pragma once
#include <cstdint>
#include <string>

#include "platform/screen_cell.h"

namespace vantorel {

// What a terminal can show and what bit 7 of an attribute means on it.
struct ColourMode {
  bool SixteenColours = true;      // bright foregrounds as colours; else as bold
  bool SixteenBackgrounds = true;  // backgrounds 8-15 as colours; else as their dark shade
  bool BrightBackgrounds = false;  // bit 7 is the background's bright bit (iCE), not blink
};

// How an attribute shows: PC colours 0..15 and blink. With bright backgrounds nothing
// blinks, and a terminal without sixteen backgrounds shows the dark one.
struct TerminalLook {
  int Foreground;
  int Background;
  bool Blink;
};
TerminalLook LookOf(uint8_t attr, ColourMode mode);

// The first `rows` screen rows as text a terminal shows in their colours: SGR sequences
// and UTF-8 glyphs, each row ended by CR LF, attributes reset at the end. Trailing blanks
// on a black background are left out.
std::string ColourText(const ScreenCell* cells, int rows, ColourMode mode);

}  // namespace vantorel
