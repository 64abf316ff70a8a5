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
  EXPECT_EQ(ColourText(cells.data(), 2, {.SixteenColours = true}),
            "\x1b[0;97;40mHi\x1b[0;5;91;44m\xe2\x96\x91\x1b[0;37;40m !\x1b[0m\r\n"
            "\x1b[0;30;44m \x1b[0m\r\n");
  // Eight colours: bright foregrounds become bold.
  EXPECT_EQ(ColourText(cells.data(), 1, {.SixteenColours = false, .SixteenBackgrounds = false}),
            "\x1b[0;1;37;40mHi\x1b[0;1;5;31;44m\xe2\x96\x91\x1b[0;37;40m !\x1b[0m\r\n");
}

// With iCE colours bit 7 is a bright background and nothing blinks; a terminal without
// sixteen backgrounds shows the dark one.
TEST(TerminalColours, IceColoursShowBit7AsABrightBackground) {
  std::array<ScreenCell, kScreenCells> cells{};
  cells[0] = {'A', 0x9C};  // light red on light blue
  cells[1] = {'b', 0x1C};  // light red on blue
  cells[2] = {' ', 0x80};  // a blank on dark grey is kept
  EXPECT_EQ(ColourText(cells.data(), 1, {.BrightBackgrounds = true}),
            "\x1b[0;91;104mA\x1b[0;91;44mb\x1b[0;30;100m \x1b[0m\r\n");
  EXPECT_EQ(ColourText(cells.data(), 1, {.SixteenBackgrounds = false, .BrightBackgrounds = true}),
            "\x1b[0;91;44mA\x1b[0;91;44mb\x1b[0;30;40m \x1b[0m\r\n");
}

}  // namespace
}  // namespace vantorel
