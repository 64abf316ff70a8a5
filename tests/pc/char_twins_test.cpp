#include "pc/char_twins.h"

#include <gtest/gtest.h>

namespace vantorel {
namespace {

TEST(CharTwins, EachTableIsAnInvolution) {
  for (int ch = 0; ch < 256; ++ch) {
    const auto c = static_cast<uint8_t>(ch);
    EXPECT_EQ(LeftRightTwin(LeftRightTwin(c)), c) << ch;
    EXPECT_EQ(TopBottomTwin(TopBottomTwin(c)), c) << ch;
  }
}

TEST(CharTwins, Pairs) {
  struct Case {
    uint8_t ch, leftRight, topBottom;
  };
  const Case cases[] = {
      {0xDA, 0xBF, 0xC0},  // ┌: ┐ and └
      {0xD9, 0xC0, 0xBF},  // ┘: └ and ┐
      {0xC3, 0xB4, 0xC3},  // ├: ┤, itself
      {0xC2, 0xC2, 0xC1},  // ┬: itself, ┴
      {0xC9, 0xBB, 0xC8},  // ╔
      {0xCC, 0xB9, 0xCC},  // ╠
      {0xCB, 0xCB, 0xCA},  // ╦
      {0xD5, 0xB8, 0xD4},  // ╒: ╕ and ╘
      {0xD6, 0xB7, 0xD3},  // ╓: ╖ and ╙
      {0xC6, 0xB5, 0xC6},  // ╞
      {0xC7, 0xB6, 0xC7},  // ╟
      {0xC4, 0xC4, 0xC4},  // ─
      {0xBA, 0xBA, 0xBA},  // ║
      {0xC5, 0xC5, 0xC5},  // ┼
      {0xDD, 0xDE, 0xDD},  // ▌
      {0xDF, 0xDF, 0xDC},  // ▀
      {0xDB, 0xDB, 0xDB},  // █
      {0xB1, 0xB1, 0xB1},  // ▒
      {0x11, 0x10, 0x11},  // ◄
      {0x1E, 0x1E, 0x1F},  // ▲
      {0x1B, 0x1A, 0x1B},  // ←
      {0x18, 0x18, 0x19},  // ↑
      {'(', ')', '('},    {'[', ']', '['},    {'{', '}', '{'}, {'<', '>', '<'},
      {'/', '\\', '\\'},  {0xAE, 0xAF, 0xAE},  // «
      {'A', 'A', 'A'},    {'b', 'b', 'b'},    {'7', '7', '7'}, {' ', ' ', ' '},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LeftRightTwin(c.ch), c.leftRight) << int{c.ch};
    EXPECT_EQ(TopBottomTwin(c.ch), c.topBottom) << int{c.ch};
  }
}

}  // namespace
}  // namespace vantorel
