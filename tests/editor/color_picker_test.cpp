#include "editor/color_picker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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

// The mouse: a left press on a number answers its row's question as typing it and Enter
// would; a press off both rows of numbers closes the picker with the attribute as it was.
// Foreground n stands at column 2n+1 (n <= 9) or 21+3(n-10) of row 3, background n at
// column 12+2n of row 7 (with iCE colours as the foregrounds).
struct Step {
  const char* typed = "";  // typed before the event, or alone
  MouseEvent mouse{};      // none when its X is 0
};
Step Press(int x, int y) { return {"", {.X = x, .Y = y}}; }
Step Typed(const char* text) { return {text, {.X = 0}}; }
Step Event(MouseAction action, int x, int y, MouseButton button = MouseButton::Left) {
  return {"", {.Action = action, .Button = button, .X = x, .Y = y}};
}

void Play(ScriptedSession& t, const std::vector<Step>& steps) {
  for (const Step& step : steps) {
    t.keys.Type(Text(step.typed));
    if (step.mouse.X != 0 || step.mouse.Y != 0)
      t.keys.Mouse(step.mouse.Action, step.mouse.X, step.mouse.Y, step.mouse.Button);
  }
}

struct ClickCase {
  const char* name;
  uint8_t attr;
  std::vector<Step> steps;
  uint8_t result;
  bool ice = false;
};

void PrintTo(const ClickCase& c, std::ostream* os) { *os << c.name; }

class ColorPickerClicks : public ::testing::TestWithParam<ClickCase> {};

TEST_P(ColorPickerClicks, ChooseOrClose) {
  const ClickCase& c = GetParam();
  ScriptedSession t;
  Play(t, c.steps);
  EXPECT_EQ(int(ColorPicker(t.s, c.attr, c.ice)), int(c.result));
  EXPECT_TRUE(t.keys.Empty()) << t.keys.Remaining() << " events left";
  EXPECT_EQ(t.RowTrimmed(3), "");
  EXPECT_EQ(t.console.Shape(), CursorShape::Hidden);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Mouse, ColorPickerClicks,
    ::testing::Values(
        ClickCase{"ForegroundThenBackground", 0x07, {Press(9, 3), Press(14, 7)}, 0x14},
        ClickCase{"SecondDigitOfATwoDigitNumber", 0x07, {Press(34, 3), Typed("\r")}, 0x0E},
        ClickCase{"ClickReplacesTheTypedDigits", 0x1E, {Typed("1"), Press(9, 3), Typed("\r")},
                  0x14},
        ClickCase{"ABackgroundAtTheFirstQuestionKeepsTheForeground", 0x9E, {Press(18, 7)}, 0x3E},
        ClickCase{"TheForegroundAgainWhileTheBackgroundIsAsked", 0x1E,
                  {Typed("4\r5"), Press(5, 3), Typed("1\r")}, 0x12},
        ClickCase{"IceBrightBackground", 0x1E, {Typed("\r"), Press(28, 7)}, 0xCE, true},
        ClickCase{"IceBackground15", 0x07, {Press(3, 3), Press(37, 7)}, 0xF1, true},
        ClickCase{"OutsideAtTheFirstQuestion", 0x1E, {Typed("4"), Press(40, 15)}, 0x1E},
        ClickCase{"OutsideAfterAForeground", 0x1E, {Press(9, 3), Press(1, 1)}, 0x1E},
        ClickCase{"OnThePromptRowIsOutside", 0x9E, {Typed("\r"), Press(1, 11)}, 0x9E},
        // Ignored: other actions and buttons, the wheel, presses between or past the
        // numbers, off the window.
        ClickCase{"BadEventsAreIgnored", 0x1E,
                  {Event(MouseAction::Release, 9, 3), Event(MouseAction::Drag, 9, 3),
                   Event(MouseAction::WheelUp, 9, 3), Event(MouseAction::WheelDown, 40, 15),
                   Event(MouseAction::Press, 9, 3, MouseButton::Right),
                   Event(MouseAction::Press, 40, 15, MouseButton::Middle), Press(2, 3),
                   Press(20, 3), Press(50, 3), Press(1, 7), Press(27, 7), Press(0, 0),
                   Press(81, 15), Press(40, 26), Typed("\r\r")},
                  0x1E}),
    [](const auto& p) { return std::string(p.param.name); });
// clang-format on

TEST(ColorPickerPage, AClickedForegroundShowsAsItsAnswer) {
  ScriptedSession t;
  Play(t, {Press(34, 3)});
  EXPECT_THROW(ColorPicker(t.s, 0x9E, false), ScriptExhausted);
  EXPECT_EQ(t.RowTrimmed(9), "Please Select a ForeGround Color [14] : 14");
  EXPECT_EQ(t.RowTrimmed(10), "");
  EXPECT_EQ(t.RowTrimmed(11), "Please Select a BackGround Color [9] :");

  // Clicked again while the background is asked: the new number, the background afresh.
  ScriptedSession again;
  Play(again, {Typed("12\r3"), Press(5, 3)});
  EXPECT_THROW(ColorPicker(again.s, 0x9E, false), ScriptExhausted);
  EXPECT_EQ(again.RowTrimmed(9), "Please Select a ForeGround Color [14] : 2");
  EXPECT_EQ(again.RowTrimmed(11), "Please Select a BackGround Color [9] :");
  EXPECT_EQ(again.console.WhereX(), 40);
  EXPECT_EQ(again.console.WhereY(), 11);
}

// In a window larger than the page, a press beside the page is outside; off the window it is
// no press at all.
TEST(ColorPickerPage, InAWholeWindowAPressBesideThePageCloses) {
  ScriptedSession t;
  t.display.size = {132, 50};
  Play(t, {Typed("4\r"), Press(133, 40), Press(40, 51), Press(100, 40)});
  EXPECT_EQ(int(ColorPicker(t.s, 0x1E, false)), 0x1E);
  EXPECT_TRUE(t.keys.Empty());
}

}  // namespace
}  // namespace vantorel::testing
