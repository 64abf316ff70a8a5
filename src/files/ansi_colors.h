#pragma once
#include <array>
#include <cstdint>

namespace vantorel {

// The ANSI colour digit of each PC colour 0..7 (PC 1 blue is ANSI 4, PC 4 red is ANSI 1 ...).
inline constexpr char kAnsiColorDigits[] = "04261537";

// The PC colour of each ANSI colour 0..7: the inverse of kAnsiColorDigits.
inline constexpr std::array<uint8_t, 8> kAnsiToPcColor = [] {
  std::array<uint8_t, 8> table{};
  for (uint8_t pc = 0; pc < 8; ++pc) table[kAnsiColorDigits[pc] - '0'] = pc;
  return table;
}();

}  // namespace vantorel
