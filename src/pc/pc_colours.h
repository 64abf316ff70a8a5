#pragma once
#include <array>
#include <cstddef>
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

// The colour 0xRRGGBB of entry n (0..255) of xterm's 256-colour palette: the 16 colours as
// xterm shows them, a 6 x 6 x 6 cube and a ramp of 24 greys.
constexpr uint32_t Xterm256Rgb(int n) {
  constexpr std::array<uint32_t, 16> kXtermSixteen = {
      0x000000, 0xCD0000, 0x00CD00, 0xCDCD00, 0x0000EE, 0xCD00CD, 0x00CDCD, 0xE5E5E5,
      0x7F7F7F, 0xFF0000, 0x00FF00, 0xFFFF00, 0x5C5CFF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
  };
  if (n < 16) return kXtermSixteen[static_cast<std::size_t>(n & 15)];
  if (n >= 232) {
    const auto grey = static_cast<uint32_t>(8 + 10 * (n - 232));
    return grey << 16 | grey << 8 | grey;
  }
  constexpr std::array<uint32_t, 6> kLevels = {0, 95, 135, 175, 215, 255};
  const int i = n - 16;
  return kLevels[static_cast<std::size_t>(i / 36)] << 16 |
         kLevels[static_cast<std::size_t>(i / 6 % 6)] << 8 |
         kLevels[static_cast<std::size_t>(i % 6)];
}

// The PC colour among the first `count` (8 or 16) whose VGA colour lies nearest to `rgb`.
constexpr int NearestPcColour(uint32_t rgb, int count) {
  const auto channel = [](uint32_t c, int shift) { return static_cast<int>(c >> shift & 0xFF); };
  int best = 0;
  long bestDistance = -1;
  for (int pc = 0; pc < count; ++pc) {
    long distance = 0;
    for (int shift : {16, 8, 0}) {
      const long d =
          channel(rgb, shift) - channel(kVgaPalette[static_cast<std::size_t>(pc)], shift);
      distance += d * d;
    }
    if (bestDistance < 0 || distance < bestDistance) {
      best = pc;
      bestDistance = distance;
    }
  }
  return best;
}

}  // namespace vantorel
