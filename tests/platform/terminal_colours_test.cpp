#include "platform/terminal_colours.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "pc/pc_colours.h"

namespace vantorel {
namespace {

// The standard 256-colour palette from entry 16 on: the 6 x 6 x 6 cube and the grey ramp.
uint32_t PaletteEntry(int index) {
  if (index >= 232) {
    const uint32_t grey = 8 + 10 * static_cast<uint32_t>(index - 232);
    return grey << 16 | grey << 8 | grey;
  }
  constexpr uint32_t kLevels[] = {0, 95, 135, 175, 215, 255};
  const int i = index - 16;
  return kLevels[i / 36] << 16 | kLevels[i / 6 % 6] << 8 | kLevels[i % 6];
}

int Distance(uint32_t a, uint32_t b) {
  int sum = 0;
  for (int shift : {16, 8, 0}) {
    const int d = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
    sum += d * d;
  }
  return sum;
}

TEST(TerminalColours, The256ColourChoicesAreTheNearestToTheVgaPalette) {
  for (int colour = 0; colour < 16; ++colour) {
    int nearest = 16;
    for (int index = 17; index < 256; ++index)
      if (Distance(PaletteEntry(index), kVgaPalette[colour]) <
          Distance(PaletteEntry(nearest), kVgaPalette[colour]))
        nearest = index;
    EXPECT_EQ(kVgaIn256[colour], nearest) << "PC colour " << colour;
  }
}

TEST(TerminalColours, NearestIndexed256IsTheNearestEntry) {
  for (const uint32_t rgb : {0x000000u, 0x123456u, 0xFF8000u, 0x7F7F7Fu, 0xFFFFFFu, 0x00AA55u})
    for (int index = 16; index < 256; ++index)
      EXPECT_LE(Distance(PaletteEntry(NearestIndexed256(rgb)), rgb),
                Distance(PaletteEntry(index), rgb))
          << std::hex << rgb;
  for (int colour = 0; colour < 16; ++colour)
    EXPECT_EQ(NearestIndexed256(kVgaPalette[colour]), kVgaIn256[colour]);
}

// A picture's own palette: exact in 24-bit colour, the nearest entry of 256, and nothing
// for the codes of the terminal's own colours.
TEST(TerminalColours, APaletteOfThePicturesOwn) {
  std::array<uint32_t, 16> palette = kVgaPalette;
  palette[1] = 0x102030;  // blue made dark slate
  const Pen red{.Foreground = 4, .Background = 1};
  struct Case {
    ColourCodes codes;
    const char* sgr;
  };
  const Case cases[] = {
      {ColourCodes::Direct, "\x1b[38;2;170;0;0;48;2;16;32;48m"},
      {ColourCodes::Indexed256, "\x1b[38;5;124;48;5;234m"},
      {ColourCodes::Sixteen, "\x1b[31;44m"},
  };
  for (const Case& c : cases) {
    std::string out;
    AppendPenChange(out, Pen{}, red, ColourMode{c.codes, false, palette});
    EXPECT_EQ(out, c.sgr) << static_cast<int>(c.codes);
  }
  EXPECT_TRUE(ShowsOwnPalette(ColourCodes::Indexed256));
  EXPECT_FALSE(ShowsOwnPalette(ColourCodes::Sixteen));
}

TEST(TerminalColours, CodesFollowWhatTheTerminalShowsAndThePalette) {
  EXPECT_EQ(CodesFor(0, false, true), ColourCodes::None);
  EXPECT_EQ(CodesFor(8, true, true), ColourCodes::Eight);
  EXPECT_EQ(CodesFor(16, false, true), ColourCodes::Sixteen);
  EXPECT_EQ(CodesFor(256, false, true), ColourCodes::Indexed256);
  EXPECT_EQ(CodesFor(256, true, true), ColourCodes::Direct);
  EXPECT_EQ(CodesFor(256, true, false), ColourCodes::Sixteen) << "the terminal's own palette";
  EXPECT_EQ(CodesFor(8, false, false), ColourCodes::Eight);
}

// From the reset state: the sequence that shows each attribute, in each kind of codes.
TEST(TerminalColours, PenChangesFromTheResetState) {
  struct Case {
    ColourCodes codes;
    uint8_t attr;
    const char* sgr;
  };
  const Case cases[] = {
      {ColourCodes::Eight, 0x77, "\x1b[37;47m"},    // grey on grey
      {ColourCodes::Eight, 0x7F, "\x1b[1;37;47m"},  // white on grey
      {ColourCodes::Eight, 0x06, "\x1b[33;40m"},    // brown
      {ColourCodes::Eight, 0x9C, "\x1b[1;5;31;44m"},
      {ColourCodes::Sixteen, 0x7F, "\x1b[97;47m"},
      {ColourCodes::Sixteen, 0x9C, "\x1b[5;91;44m"},
      {ColourCodes::Indexed256, 0x06, "\x1b[38;5;130;48;5;16m"},
      {ColourCodes::Indexed256, 0x78, "\x1b[38;5;240;48;5;248m"},
      {ColourCodes::Direct, 0x06, "\x1b[38;2;170;85;0;48;2;0;0;0m"},
      {ColourCodes::None, 0x1F, "\x1b[1;7m"},
      {ColourCodes::None, 0x87, "\x1b[5m"},
  };
  for (const Case& c : cases) {
    std::string out;
    const ColourMode mode{c.codes};
    AppendPenChange(out, Pen{}, PenOf(c.attr, mode), c.codes);
    EXPECT_EQ(out, c.sgr) << static_cast<int>(c.codes) << " attr " << int{c.attr};
  }
}

TEST(TerminalColours, PenChangesSendOnlyWhatDiffers) {
  const ColourMode eight{ColourCodes::Eight};
  std::string out;
  AppendPenChange(out, PenOf(0x9C, eight), PenOf(0x12, eight), ColourCodes::Eight);
  EXPECT_EQ(out, "\x1b[22;25;32m");
  out.clear();
  AppendPenChange(out, PenOf(0x14, eight), PenOf(0x14, eight), ColourCodes::Eight);
  EXPECT_EQ(out, "");
}

TEST(TerminalColours, RowsAsColourTextWithTrailingBlanksLeftOut) {
  std::array<ScreenCell, kScreenCells> cells{};
  cells[0] = {'H', 0x0F};  // white on black
  cells[1] = {'i', 0x0F};
  cells[2] = {0xB0, 0x9C};  // blinking light red on blue
  cells[3] = {0x00, 0x07};  // the null byte shows as a space
  cells[4] = {'!', 0x07};
  cells[kScreenCols] = {' ', 0x10};  // a blank on blue is kept
  EXPECT_EQ(ColourText(cells.data(), 2, {ColourCodes::Sixteen}),
            "\x1b[97;40mHi\x1b[5;91;44m\xe2\x96\x91\x1b[25;37;40m !\x1b[0m\r\n"
            "\x1b[30;44m \x1b[0m\r\n");
  EXPECT_EQ(ColourText(cells.data(), 1, {ColourCodes::Eight}),
            "\x1b[1;37;40mHi\x1b[5;31;44m\xe2\x96\x91\x1b[22;25;37;40m !\x1b[0m\r\n");
}

// With iCE colours bit 7 is a bright background and nothing blinks; a terminal without
// sixteen backgrounds shows the dark one.
TEST(TerminalColours, IceColoursShowBit7AsABrightBackground) {
  std::array<ScreenCell, kScreenCells> cells{};
  cells[0] = {'A', 0x9C};  // light red on light blue
  cells[1] = {'b', 0x1C};  // light red on blue
  cells[2] = {' ', 0x80};  // a blank on dark grey is kept
  EXPECT_EQ(ColourText(cells.data(), 1, {ColourCodes::Sixteen, true}),
            "\x1b[91;104mA\x1b[44mb\x1b[30;100m \x1b[0m\r\n");
  EXPECT_EQ(ColourText(cells.data(), 1, {ColourCodes::Eight, true}),
            "\x1b[1;31;44mAb\x1b[22;30;40m \x1b[0m\r\n");
}

}  // namespace
}  // namespace vantorel
