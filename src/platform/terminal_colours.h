#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "pc/screen_cell.h"

namespace vantorel {

// How colours are told to a terminal, by what it can show:
//   None        no colours: bold for bright foregrounds, reverse for a background
//   Eight       SGR 30-37 / 40-47, bold for bright foregrounds, backgrounds 8-15 dark
//   Sixteen     SGR 30-37 and 90-97 / 40-47 and 100-107, the terminal's own 16 colours
//   Indexed256  SGR 38;5 / 48;5, the palette entries nearest to the VGA colours
//   Direct      SGR 38;2 / 48;2, the exact VGA colours
enum class ColourCodes { None, Eight, Sixteen, Indexed256, Direct };

// The codes for a terminal with `colours` colours (terminfo "colors") that takes 24-bit
// colours when `direct`; without `vgaPalette` the terminal's own 16 colours are kept.
ColourCodes CodesFor(int colours, bool direct, bool vgaPalette);

// What a terminal shows and what bit 7 of an attribute means on it.
struct ColourMode {
  ColourCodes Codes = ColourCodes::Sixteen;
  bool BrightBackgrounds = false;  // bit 7 is the background's bright bit (iCE), not blink
  // The picture's own colours 0..15 (0xRRGGBB) in place of the VGA ones, for the codes that
  // show the VGA ones (Indexed256: the nearest entries; Direct: exactly).
  std::optional<std::array<uint32_t, 16>> Palette{};
  bool operator==(const ColourMode&) const = default;
};

// Backgrounds 8-15 show as colours wherever there are sixteen or more.
constexpr bool ShowsSixteenBackgrounds(ColourCodes codes) { return codes >= ColourCodes::Sixteen; }

// How an attribute shows: PC colours 0..15 and blink. With bright backgrounds nothing
// blinks, and a terminal without sixteen backgrounds shows the dark one.
struct TerminalLook {
  int Foreground;
  int Background;
  bool Blink;
};
TerminalLook LookOf(uint8_t attr, ColourMode mode);

// The terminal's graphic rendition: PC colours 0..15, -1 the terminal's own default.
struct Pen {
  int8_t Foreground = -1, Background = -1;
  bool Bold = false, Blink = false, Reverse = false;
  bool operator==(const Pen&) const = default;
};
// The pen that shows `attr`; Pen{} is the state after an attribute reset.
Pen PenOf(uint8_t attr, ColourMode mode);
// Appends one SGR sequence that takes the terminal from `from` to `to`, nothing if equal.
void AppendPenChange(std::string& out, const Pen& from, const Pen& to, ColourCodes codes);
// The same in the mode's colours, its palette included.
void AppendPenChange(std::string& out, const Pen& from, const Pen& to, const ColourMode& mode);
// Whether the mode's codes show a palette of the picture's own.
constexpr bool ShowsOwnPalette(ColourCodes codes) {
  return codes == ColourCodes::Indexed256 || codes == ColourCodes::Direct;
}
// The entry of the 256-colour palette's cube and grey ramp (16..255) nearest to `rgb`.
int NearestIndexed256(uint32_t rgb);

// The first `rows` screen rows as text a terminal shows in their colours: SGR sequences
// and UTF-8 glyphs, each row ended by an attribute reset and CR LF. Trailing blanks on a
// black background are left out.
std::string ColourText(const ScreenCell* cells, int rows, ColourMode mode);

}  // namespace vantorel
