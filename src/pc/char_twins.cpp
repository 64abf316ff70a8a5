#include "pc/char_twins.h"

#include <array>
#include <cstddef>
#include <utility>

namespace vantorel {

namespace {

using Pair = std::pair<uint8_t, uint8_t>;

// clang-format off
constexpr Pair kLeftRight[] = {
    {0xDA, 0xBF}, {0xC0, 0xD9}, {0xC3, 0xB4},  // ┌┐ └┘ ├┤
    {0xC9, 0xBB}, {0xC8, 0xBC}, {0xCC, 0xB9},  // ╔╗ ╚╝ ╠╣
    {0xD5, 0xB8}, {0xD6, 0xB7}, {0xD4, 0xBE},  // ╒╕ ╓╖ ╘╛
    {0xD3, 0xBD}, {0xC6, 0xB5}, {0xC7, 0xB6},  // ╙╜ ╞╡ ╟╢
    {0xDD, 0xDE},                              // ▌▐
    {0x11, 0x10}, {0x1B, 0x1A},                // ◄► ←→
    {'(', ')'}, {'[', ']'}, {'{', '}'}, {'<', '>'}, {'/', '\\'},
    {0xAE, 0xAF}, {0xF3, 0xF2}, {0xA9, 0xAA},  // «» ≤≥ ⌐¬
};
constexpr Pair kTopBottom[] = {
    {0xDA, 0xC0}, {0xBF, 0xD9}, {0xC2, 0xC1},  // ┌└ ┐┘ ┬┴
    {0xC9, 0xC8}, {0xBB, 0xBC}, {0xCB, 0xCA},  // ╔╚ ╗╝ ╦╩
    {0xD5, 0xD4}, {0xB8, 0xBE}, {0xD6, 0xD3},  // ╒╘ ╕╛ ╓╙
    {0xB7, 0xBD}, {0xD1, 0xCF}, {0xD2, 0xD0},  // ╖╜ ╤╧ ╥╨
    {0xDF, 0xDC},                              // ▀▄
    {0x1E, 0x1F}, {0x18, 0x19},                // ▲▼ ↑↓
    {'/', '\\'}, {0xF4, 0xF5},                 // ⌠⌡
};
// clang-format on

template <std::size_t N>
constexpr std::array<uint8_t, 256> TwinTable(const Pair (&pairs)[N]) {
  std::array<uint8_t, 256> table{};
  for (int ch = 0; ch < 256; ++ch) table[ch] = static_cast<uint8_t>(ch);
  for (const auto& [a, b] : pairs) {
    table[a] = b;
    table[b] = a;
  }
  return table;
}

constexpr std::array<uint8_t, 256> kLeftRightTable = TwinTable(kLeftRight);
constexpr std::array<uint8_t, 256> kTopBottomTable = TwinTable(kTopBottom);

}  // namespace

uint8_t LeftRightTwin(uint8_t ch) { return kLeftRightTable[ch]; }
uint8_t TopBottomTwin(uint8_t ch) { return kTopBottomTable[ch]; }

}  // namespace vantorel
