#include "pc/attribute.h"

#include <gtest/gtest.h>

namespace vantorel {
namespace {

TEST(Attribute, UnpacksAndPacksTheByte) {
  struct Case {
    uint8_t attr;
    int fg, bg;
    bool blink;
    int upper;  // background and blink
    uint8_t swapped;
  };
  const Case cases[] = {
      {0x00, 0, 0, false, 0, 0x00},  {0x07, 7, 0, false, 0, 0x70}, {0x1E, 14, 1, false, 1, 0x69},
      {0x4C, 12, 4, false, 4, 0x4C}, {0x8F, 15, 0, true, 8, 0xF8}, {0xF1, 1, 7, true, 15, 0x97},
      {0xFF, 15, 7, true, 15, 0xFF},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.attr));
    EXPECT_EQ(Foreground(c.attr), c.fg);
    EXPECT_EQ(Background(c.attr), c.bg);
    EXPECT_EQ(Blink(c.attr), c.blink);
    EXPECT_EQ(BackgroundAndBlink(c.attr), c.upper);
    EXPECT_EQ(MakeAttr(c.fg, c.bg, c.blink), c.attr);
    EXPECT_EQ(Swapped(c.attr), c.swapped);
  }
}

TEST(Attribute, ChangesOnePartAndKeepsTheRest) {
  struct Case {
    uint8_t actual, expected;
  };
  const Case cases[] = {
      {WithForeground(0x9E, 3), 0x93},
      {WithForeground(0x9E, 17), 0x91},  // colours out of range keep their low bits
      {WithForeground(0x10, -1), 0x1F},
      {WithBackground(0x8F, 2), 0xAF},
      {WithBackground(0x8F, 9), 0x9F},
      {WithBackground(0x0F, -1), 0x7F},
      {WithBlink(0x1E, true), 0x9E},
      {WithBlink(0x9E, false), 0x1E},
      {WithBlink(0x9E, true), 0x9E},
      {MakeAttr(7, 0), 0x07},
      {MakeAttr(16, 8), 0x00},
      {MakeAttr(-1, -1, true), 0xFF},
  };
  for (size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(cases[i].actual, cases[i].expected) << "case " << i;
}

// With iCE colours bit 7 is the background's bright bit, and nothing blinks.
TEST(Attribute, IceColoursReadBit7AsABrightBackground) {
  struct Case {
    uint8_t attr;
    bool ice;
    int bg;
    bool blink;
  };
  const Case cases[] = {
      {0x8F, false, 0, true}, {0x8F, true, 8, false},  {0xF1, true, 15, false},
      {0x71, true, 7, false}, {0x71, false, 7, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.attr) * 2 + c.ice);
    EXPECT_EQ(Background(c.attr, c.ice), c.bg);
    EXPECT_EQ(Blink(c.attr, c.ice), c.blink);
  }
  EXPECT_EQ(WithBackground(0x0F, 12, true), 0xCF);
  EXPECT_EQ(WithBackground(0xCF, 3, true), 0x3F);
  EXPECT_EQ(WithBackground(0x8F, 17, true), 0x1F);  // out of range keeps the low four bits
  EXPECT_EQ(WithBackground(0x0F, 12, false), 0x4F);
  EXPECT_EQ(OnBackground(0x9E, 3, false), 0x3E);  // a new background clears blink
  EXPECT_EQ(OnBackground(0x1E, 11, true), 0xBE);
  EXPECT_EQ(Backgrounds(true), 16);
  EXPECT_EQ(Backgrounds(false), 8);
}

TEST(Attribute, ColoursAreABaseColourAndABrightBit) {
  EXPECT_EQ(BaseColour(12), 4);
  EXPECT_EQ(BaseColour(4), 4);
  EXPECT_TRUE(IsBright(12));
  EXPECT_FALSE(IsBright(7));
}

}  // namespace
}  // namespace vantorel
