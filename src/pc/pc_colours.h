#pragma once
#include <array>
#include <cstdint>

#include "pc/attribute.h"

namespace vantorel {

// The ANSI colour 0..7 of each PC base colour: the PC counts blue, green, cyan, red;
// ANSI red, green, yellow, blue.
inline constexpr std::array<uint8_t, 8> kAnsiOfPcColour = {0, 4, 2, 6, 1, 5, 3, 7};

inline constexpr std::array<uint8_t, 8> kPcColourOfAnsi = [] {
  std::array<uint8_t, 8> table{};
  for (uint8_t pc = 0; pc < 8; ++pc) table[kAnsiOfPcColour[pc]] = pc;
  return table;
}();

// The ANSI colour number (0..7, +8 bright) of a PC colour 0..15.
constexpr int AnsiColourOf(int pcColour) {
  return kAnsiOfPcColour[BaseColour(pcColour)] + (pcColour & kBright);
}

// The PC base colour of an ANSI colour 0..7.
constexpr int PcColourOfAnsi(int ansiColour) { return kPcColourOfAnsi[BaseColour(ansiColour)]; }

// The VGA text-mode palette, 0xRRGGBB for each PC colour 0..15 (brown is not dark yellow).
inline constexpr std::array<uint32_t, 16> kVgaPalette = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

// The colour of the 256-colour palette's cube (16..231) and grey ramp (232..255) nearest to
// each VGA colour; the first 16 entries are left out, since the terminal's theme sets them.
inline constexpr std::array<uint8_t, 16> kVgaIn256 = {
    16,  19, 34, 37, 124, 127, 130, 248,  // black, blue, green, cyan, red, magenta, brown, grey
    240, 63, 83, 87, 203, 207, 227, 231,  // dark grey and the bright shades
};

}  // namespace vantorel
