#include "platform/terminal_colours.h"

#include <gtest/gtest.h>

#include <array>

namespace vantorel {
namespace {

TEST(TerminalColours, RowsAsColourTextWithTrailingBlanksLeftOut) {
  std::array<ScreenCell, kScreenCells> cells{};
  cells[0] = {'H', 0x0F};  // white on black
  cells[1] = {'i', 0x0F};
  cells[2] = {0xB0, 0x9C};  // blinking light red on blue
  cells[3] = {0x00, 0x07};  // the null byte shows as a space
  cells[4] = {'!', 0x07};
  cells[kScreenCols] = {' ', 0x10};  // a blank on blue is kept
  EXPECT_EQ(ColourText(cells.data(), 2, true),
            "\x1b[0;97;40mHi\x1b[0;5;91;44m\xe2\x96\x91\x1b[0;37;40m !\x1b[0m\r\n"
            "\x1b[0;30;44m \x1b[0m\r\n");
  // Eight colours: bright foregrounds become bold.
  EXPECT_EQ(ColourText(cells.data(), 1, false),
            "\x1b[0;1;37;40mHi\x1b[0;1;5;31;44m\xe2\x96\x91\x1b[0;37;40m !\x1b[0m\r\n");
}

}  // namespace
}  // namespace vantorel
