#include "editor/color_picker.h"

#include <gtest/gtest.h>

#include <string>

#include "support/script.h"

namespace vantorel::testing {
namespace {

struct PickerCase {
  const char* name;
  uint8_t attr;
  const char* answers;  // both answers, each ended by Enter
  uint8_t result;
  bool ice = false;
};

void PrintTo(const PickerCase& c, std::ostream* os) { *os << c.name; }

class ColorPickerTest : public ::testing::TestWithParam<PickerCase> {};

TEST_P(ColorPickerTest, ReturnsTheAttributeTheAnswersMake) {
  const PickerCase& c = GetParam();
  ScriptedSession t;
  t.s.state.DrawnTop = 1;
  t.keys.Type(Text(c.answers));
  EXPECT_EQ(int(ColorPicker(t.s, c.attr, c.ice)), int(c.result));
  EXPECT_TRUE(t.keys.Empty());
  EXPECT_EQ(t.s.state.DrawnTop, 0);
  EXPECT_EQ(t.RowTrimmed(1), "");
  EXPECT_EQ(t.RowTrimmed(9), "");
  EXPECT_EQ(t.console.Shape(), CursorShape::Hidden);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Answers, ColorPickerTest,
    ::testing::Values(
        PickerCase{"ForegroundOnly", 0x1E, "4\r\r", 0x14},
        PickerCase{"BackgroundOnly", 0x1E, "\r0\r", 0x0E},
        PickerCase{"EnterTwiceKeepsBlink", 0x9E, "\r\r", 0x9E},
        PickerCase{"ForegroundKeepsBlink", 0x9E, "12\r\r", 0x9C},
        PickerCase{"ABackgroundClearsBlink", 0x9E, "\r3\r", 0x3E},
        PickerCase{"OutOfRangeNumbersChangeNothing", 0x1E, "20\r9\r", 0x1E},
        PickerCase{"LeadingZeroIsRead", 0x1E, "07\r\r", 0x17},
        PickerCase{"Both", 0x07, "15\r1\r", 0x1F},
        PickerCase{"EscAndLettersAreIgnored", 0x07, "\x1bx5\r\x1b" "2\r", 0x25},
        // iCE colours: sixteen backgrounds, bit 7 the bright one
        PickerCase{"IceBrightBackground", 0x1E, "\r12\r", 0xCE, true},
        PickerCase{"IceDarkBackground", 0xCE, "\r3\r", 0x3E, true},
        PickerCase{"IceForegroundKeepsTheBackground", 0xCE, "3\r\r", 0xC3, true},
        PickerCase{"IceOutOfRangeChangesNothing", 0xCE, "\r16\r", 0xCE, true}),
    [](const auto& p) { return std::string(p.param.name); });
// clang-format on

TEST(ColorPickerPage, ShowsBothRowsOfNumbersInTheirColoursAndTheCurrentForeground) {
  ScriptedSession t;
  EXPECT_THROW(ColorPicker(t.s, 0x9E, false), ScriptExhausted);
  EXPECT_EQ(t.RowTrimmed(1), "          ForeGround Colors");
  EXPECT_EQ(t.RowTrimmed(2), "");
  EXPECT_EQ(t.RowTrimmed(3), "0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15");
  EXPECT_EQ(t.RowTrimmed(5), "          BackGround Colors");
  EXPECT_EQ(t.RowTrimmed(7), "           0 1 2 3 4 5 6 7");
  EXPECT_EQ(t.RowTrimmed(9), "Please Select a ForeGround Color [14] :");
  EXPECT_EQ(t.console.Shape(), CursorShape::Thin);
  // Black stands on light grey; every other number in its own colour on black.
  EXPECT_EQ(t.console.At(1, 3).Attr, 0x70);
  EXPECT_EQ(t.console.At(3, 3).Attr, 0x01);
  EXPECT_EQ(t.console.At(36, 3).Attr, 0x0F);
  EXPECT_EQ(t.console.At(12, 7).Attr, 0x70);
  EXPECT_EQ(t.console.At(26, 7).Attr, 0x07);
}

TEST(ColorPickerPage, TheBackgroundPromptShowsTheUpperHalfBlinkIncluded) {
  ScriptedSession t;
  t.keys.Type({Enter});
  EXPECT_THROW(ColorPicker(t.s, 0x9E, false), ScriptExhausted);
  EXPECT_EQ(t.RowTrimmed(11), "Please Select a BackGround Color [9] :");
}

TEST(ColorPickerPage, IceColoursOfferSixteenBackgrounds) {
  ScriptedSession t;
  t.keys.Type({Enter});
  EXPECT_THROW(ColorPicker(t.s, 0xCE, true), ScriptExhausted);
  EXPECT_EQ(t.RowTrimmed(7), "0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15");
  EXPECT_EQ(t.console.At(1, 7).Attr, 0x70);
  EXPECT_EQ(t.console.At(36, 7).Attr, 0x0F);
  EXPECT_EQ(t.RowTrimmed(11), "Please Select a BackGround Color [12] :");
}

}  // namespace
}  // namespace vantorel::testing
