#include "console/input_mask.h"

#include <gtest/gtest.h>

#include "console/console_fixture.h"

namespace vantorel::testing {
namespace {

struct MaskCase {
  const char* mask;
  const char* options;
  const char* keys;
  const char* answer;
  const char* shown;  // row 1 from column 1, as far as it matters
};

class InputMaskCases : public ::testing::TestWithParam<MaskCase> {};

TEST_P(InputMaskCases, AnswersAndEchoes) {
  const MaskCase& c = GetParam();
  ConsoleFixture t;
  t.Type(c.keys);
  EXPECT_EQ(InputMask(t.console, c.mask, c.options), c.answer);
  EXPECT_TRUE(t.keys.Empty()) << "keys left over: an ending key was not honoured";
  EXPECT_EQ(t.Text(1, 1, static_cast<int>(std::string_view(c.shown).size())), c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    InputMask, InputMaskCases,
    ::testing::Values(
        // digits, a full field ignoring further keys
        MaskCase{"00", "", "5\r", "5", "5 "}, MaskCase{"00", "", "x739\r", "73", "73 "},
        // literals are written and answered on their own; backspace skips back over them
        MaskCase{"00/00", "", "123\r", "12/3", "12/3 "},
        MaskCase{"00/00", "", "123\b\r", "12/", "12/  "},
        MaskCase{"00/00", "", "123\b\b\r", "1", "1    "},
        MaskCase{"00/00", "", "123\b\b45\r", "14/5", "14/5 "},
        MaskCase{"(000)", "", "12\r", "(12", "(12  "}, MaskCase{"(0)", "", "7\r", "(7)", "(7)"},
        MaskCase{"/0", "", "\b\b5\r", "/5", "/5"}, MaskCase{"0", "", "\b\b\r", "", " "},
        // letters keep their case unless U
        MaskCase{"A", "", "b\r", "b", "b"}, MaskCase{"A", "U", "b\r", "B", "B"},
        MaskCase{"AA", "", "1.c\r", "c", "c "}, MaskCase{"   ", "U", "a1.\r", "A1.", "A1."},
        // options count only in upper case
        MaskCase{"A", "u", "b\r", "b", "b"},
        MaskCase{"0", "s",
                 "\x1b"
                 "4\r",
                 "4", "4"},
        // Esc: ignored without S, ends with the answer ESC with S
        MaskCase{"00", "",
                 "\x1b"
                 "4\r",
                 "4", "4 "},
        MaskCase{"  ", "S", "ab\x1b", "\x1b", "ab"},
        // B refuses an empty answer, also after backspacing to the start
        MaskCase{"00", "B", "\r5\r", "5", "5 "}, MaskCase{"00", "B", "5\b\r7\r", "7", "7 "},
        MaskCase{"(0)", "B", "\r7\r", "(7)", "(7)"},
        // C refuses until the field is full
        MaskCase{"00", "C", "\r5\r3\r", "53", "53"}, MaskCase{"0/0", "C", "1\r2\r", "1/2", "1/2"},
        // hidden echo
        MaskCase{"   ", "E", "ab\r", "ab", "\xB2\xB2 "},
        // an extended key types nothing (not the letter of its scan code)
        MaskCase{" ", "", "{Left}{Up}{F1}x\r", "x", "x"},
        // a typed 0xE0 is a character, not an extended key
        MaskCase{" ", "", "\xE0\r", "\xE0", "\xE0"},
        // an empty mask takes nothing
        MaskCase{"", "", "ab\r", "", " "}));

TEST(InputMask, EndsTheLineUnlessL) {
  ConsoleFixture t;
  t.console.GotoXY(10, 24);
  t.Type("1\r");
  InputMask(t.console, "00", "");
  EXPECT_EQ(t.console.WhereX(), 1);
  EXPECT_EQ(t.console.WhereY(), 25);

  t.console.GotoXY(10, 24);
  t.Type("12\r");
  InputMask(t.console, "00", "L");
  EXPECT_EQ(t.console.WhereX(), 12);
  EXPECT_EQ(t.console.WhereY(), 24);
}

TEST(InputMask, BackspaceOverALiteralErasesBothCells) {
  ConsoleFixture t;
  t.Type("123\b\b");
  EXPECT_THROW(InputMask(t.console, "00/00", ""), ScriptExhausted);
  EXPECT_EQ(t.Text(1, 1, 5), "1    ");
  EXPECT_EQ(t.console.WhereX(), 2);
}

// The bar is blue while typing; afterwards the unfilled rest (or the one cell after a
// full field) turns black again and the text colour is left black-backed.
TEST(InputMask, PaintShowsABlueBarAndClearsItsRest) {
  ConsoleFixture t;
  t.console.TextAttr = 0x0E;
  t.Type("1");
  EXPECT_THROW(InputMask(t.console, "000", "PL"), ScriptExhausted);
  EXPECT_EQ(t.AttrAt(1, 1), 0x1E);
  EXPECT_EQ(t.AttrAt(3, 1), 0x1E);
  EXPECT_EQ(t.AttrAt(4, 1), 0x07) << "nothing past the field";

  ConsoleFixture u;
  u.console.TextAttr = 0x0E;
  u.console.GotoXY(5, 2);
  u.Type("1\r");
  EXPECT_EQ(InputMask(u.console, "000", "PL"), "1");
  EXPECT_EQ(u.AttrAt(5, 2), 0x1E);
  EXPECT_EQ(u.AttrAt(6, 2), 0x0E);
  EXPECT_EQ(u.AttrAt(7, 2), 0x0E);
  EXPECT_EQ(u.console.WhereX(), 6);
  EXPECT_EQ(u.console.TextAttr, 0x0E);

  ConsoleFixture full;
  full.console.TextAttr = 0x0E;
  full.Type("12\r");
  EXPECT_EQ(InputMask(full.console, "00", "PL"), "12");
  EXPECT_EQ(full.AttrAt(2, 1), 0x1E);
  EXPECT_EQ(full.AttrAt(3, 1), 0x0E);
  EXPECT_EQ(full.console.WhereX(), 3);
}

TEST(InputMask, SaveNamePromptTakesAnUpperCaseNameOrEsc) {
  const std::string mask(44, ' ');
  ConsoleFixture t;
  t.Type("art/logo.ans\r");
  EXPECT_EQ(InputMask(t.console, mask, "ULS"), "ART/LOGO.ANS");
  EXPECT_EQ(t.console.WhereY(), 1) << "L keeps the cursor on the line";

  ConsoleFixture esc;
  esc.Type("abc\x1b");
  EXPECT_EQ(InputMask(esc.console, mask, "ULS"), "\x1b");
}

// Mouse events type nothing; one the caller's filter accepts ends the input.
TEST(InputMask, EndsOnAMouseEventOnlyWhenItsFilterAcceptsIt) {
  const MouseFilter pressesInRow3 = [](const MouseEvent& m) {
    return m.Is(MouseAction::Press) && m.Y == 3;
  };
  ConsoleFixture t;
  t.Type("1");
  t.keys.Click(5, 3);
  t.Type("2\r");
  EXPECT_EQ(InputMask(t.console, "00", ""), "12") << "no filter: ignored";

  ConsoleFixture u;
  u.Type("1");
  u.keys.Mouse(MouseAction::Press, 5, 4);
  u.keys.Mouse(MouseAction::Release, 5, 3);
  u.keys.Mouse(MouseAction::Press, 5, 3);
  EXPECT_EQ(InputMask(u.console, "00", "", pressesInRow3), kMouseAnswer);
  EXPECT_TRUE(u.keys.Empty());
  EXPECT_EQ(u.console.Mouse().Y, 3);
  EXPECT_EQ(u.Text(1, 1, 2), "1 ");
  EXPECT_EQ(u.console.WhereY(), 2) << "the line ends as after Enter";
}

}  // namespace
}  // namespace vantorel::testing
