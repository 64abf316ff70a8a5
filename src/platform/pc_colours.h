#pragma once
#include <array>
#include <cstdint>

#include "platform/attribute.h"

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

}  // namespace vantorel
