/*
 * Feeds scripted keys and mouse events to the yes/no question and checks the returned answer, the
 * text on screen and the cursor. Events are queued before the call, and an empty queue afterwards
 * shows that the question read up to the deciding event and no less. The last test covers the
 * cursor shapes and the clearing of the prompt line.
 */
#include "console/prompts.h"

#include <gtest/gtest.h>

#include "console/console_fixture.h"

namespace vantorel::testing {
namespace {

struct YesNoCase {
  char defaultAnswer;
  const char* keys;
  bool answer;
  const char* shown;
};

class AskYesNoCases : public ::testing::TestWithParam<YesNoCase> {};

TEST_P(AskYesNoCases, ShowsTheDefaultAndTheAnswer) {
  const YesNoCase& c = GetParam();
  ConsoleFixture t;
  t.console.GotoXY(1, 24);
  t.Type(c.keys);
  EXPECT_EQ(AskYesNo(t.console, "|14Sure? ", c.defaultAnswer), c.answer);
  EXPECT_TRUE(t.keys.Empty());
  // Eleven cells are six of question and five for the answer, so the expected texts carry trailing
  // blanks that would expose leftovers of a longer word.
  EXPECT_EQ(t.Text(1, 24, 11), c.shown);
  EXPECT_EQ(t.AttrAt(1, 24), 0x0E);
  EXPECT_EQ(t.console.WhereX(), 1) << "a line break follows";
  EXPECT_EQ(t.console.WhereY(), 25);
}

// Enter takes the default, whose case does not matter. Other keys are passed over: in "x{Left}N"
// the x and the arrow do nothing and N answers.
INSTANTIATE_TEST_SUITE_P(AskYesNo, AskYesNoCases,
                         ::testing::Values(YesNoCase{'N', "\r", false, "Sure? No   "},
                                           YesNoCase{'N', "y", true, "Sure? Yes  "},
                                           YesNoCase{'n', "x{Left}N", false, "Sure? No   "},
                                           YesNoCase{'Y', "\r", true, "Sure? Yes  "},
                                           YesNoCase{'y', "n", false, "Sure? No   "},
                                           YesNoCase{'Y', "q Y", true, "Sure? Yes  "}));

TEST(AskYesNo, AnExtendedKeyNeverAnswers) {
  ConsoleFixture t;
  t.keys.Type({MakeKey('Y', 0), MakeKey('N', 0xE0), Enter});  // scan codes that read as Y and N
  EXPECT_FALSE(AskYesNo(t.console, "", 'N'));
  EXPECT_TRUE(t.keys.Empty());
}

// "Sure? No" on row 24: the answer is in columns 7 and 8.
TEST(AskYesNo, AClickOnTheAnswerChoosesIt) {
  // A press answers with the word being shown, here the default. The first four events each miss
  // in one respect, so only the press on column 8 may end the question.
  ConsoleFixture t;
  t.console.GotoXY(1, 24);
  t.keys.Mouse(MouseAction::Press, 9, 24);    // past the answer
  t.keys.Mouse(MouseAction::Press, 7, 23);    // above it
  t.keys.Mouse(MouseAction::Release, 7, 24);  // not a press
  t.keys.Mouse(MouseAction::WheelUp, 7, 24);
  t.keys.Mouse(MouseAction::Press, 8, 24);
  EXPECT_FALSE(AskYesNo(t.console, "Sure? ", 'N'));
  EXPECT_TRUE(t.keys.Empty());
  // The first answer ended the line, so the cursor must go back to row 24 for the click
  // coordinates to fit the second question.
  t.console.GotoXY(1, 24);
  t.keys.Mouse(MouseAction::Press, 7, 24);
  EXPECT_TRUE(AskYesNo(t.console, "Sure? ", 'Y'));
}

TEST(Prompts, CursorShapesAndThePromptLine) {
  ConsoleFixture t;
  HideCursor(t.console);
  EXPECT_EQ(t.console.Shape(), CursorShape::Hidden);
  ShowBlockCursor(t.console);
  EXPECT_EQ(t.console.Shape(), CursorShape::Tall);
  ShowCursor(t.console);
  EXPECT_EQ(t.console.Shape(), CursorShape::Thin);

  t.console.GotoXY(1, 24);
  t.console.Write("old message");
  // The cursor is parked on another row to show that clearing finds row 24 by itself. The new
  // attribute shows that the blanks take the current colour.
  t.console.GotoXY(5, 3);
  t.console.TextAttr = 0x1F;
  ClearPromptLine(t.console);
  EXPECT_EQ(t.Row(24), std::string(80, ' '));
  EXPECT_EQ(t.AttrAt(1, 24), 0x1F);
  EXPECT_EQ(t.console.WhereX(), 1);
  EXPECT_EQ(t.console.WhereY(), 24);
}

}  // namespace
}  // namespace vantorel::testing
