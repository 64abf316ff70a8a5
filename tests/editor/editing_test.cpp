#include "editor/editing.h"

#include <gtest/gtest.h>

#include <string>

#include "app/main_loop.h"
#include "editor/char_sets.h"
#include "support/pattern_image.h"
#include "support/script.h"

namespace vantorel::testing {
namespace {

// Three attributes tell where a cell came from: 0x07 marks cells blanked by a command, 0x1E cells
// written in the current colour, and 0x0F text from PutText.
struct EditingSession : ScriptedSession {
  EditingSession() {
    s.config.DefaultAttr = 0x07;  // blanks made from now on differ from the start-up ones
    s.state.CurrentAttr = 0x1E;
    s.state.DrawnTop = 1;
  }
  // Writes straight to the image, so Modified and DrawnTop keep their values until a key changes
  // them. Columns up to 80 and rows up to 200 fit in a byte each. Pattern(32, 7) is equal to
  // kBlank, so that one position cannot tell a blanked cell from an untouched one.
  void FillPattern() {
    for (int y = 1; y <= 200; ++y)
      for (int x = 1; x <= 80; ++x) s.image.At(x, y) = Pattern(x, y);
  }
  void PutText(int x, int y, std::string_view text) {
    for (char c : text) s.image.At(x++, y) = Cell{static_cast<uint8_t>(c), 0x0F};
  }
  // TopLine is left alone, so this fits only a view that starts at row 1; tests on row 200 get
  // there with CtrlPgDn.
  void MoveTo(int x, int y) {
    s.state.CursorX = x;
    s.state.CursorY = s.state.ScreenRow = y;  // rows 1..23 in the first view
  }
  void Keys(std::initializer_list<KeyCode> sequence) {
    for (KeyCode k : sequence) DispatchKey(s, k);
  }
  void ExpectChanged() {
    EXPECT_TRUE(s.state.Modified);
    EXPECT_EQ(s.state.DrawnTop, 0);
  }
  void ExpectUnchanged() {
    EXPECT_FALSE(s.state.Modified);
    EXPECT_EQ(s.state.DrawnTop, 1);
  }
  const Cell kBlank{' ', 0x07};
};

// Typing

TEST(TypeChar, OverwritesInTheCurrentColourAndStepsRight) {
  EditingSession t;
  t.FillPattern();
  t.MoveTo(5, 2);
  t.Keys({Char('a'), Ctrl('A')});
  EXPECT_EQ(t.s.image.At(5, 2), (Cell{'a', 0x1E}));
  EXPECT_EQ(t.s.image.At(6, 2), (Cell{0x01, 0x1E}));
  EXPECT_EQ(t.s.image.At(7, 2), Pattern(7, 2));
  EXPECT_EQ(t.s.state.CursorX, 7);
  EXPECT_EQ(t.s.state.LastDirection, Direction::Right);
  t.ExpectChanged();
}

TEST(TypeChar, InsertModeNearTheEndDropsTheCellOfColumn80) {
  EditingSession t;
  t.FillPattern();
  t.s.state.InsertMode = true;
  t.MoveTo(78, 3);
  t.Keys({Char('Z')});
  EXPECT_EQ(t.s.image.At(77, 3), Pattern(77, 3));
  EXPECT_EQ(t.s.image.At(78, 3), (Cell{'Z', 0x1E}));
  EXPECT_EQ(t.s.image.At(79, 3), Pattern(78, 3));
  EXPECT_EQ(t.s.image.At(80, 3), Pattern(79, 3));
  EXPECT_EQ(t.s.image.At(78, 4), Pattern(78, 4));
  EXPECT_EQ(t.s.state.CursorX, 79);
}

TEST(TypeChar, AtColumn80TheCursorStaysAndOverwritesThatCell) {
  EditingSession t;
  t.FillPattern();
  t.s.state.InsertMode = true;
  t.MoveTo(80, 3);
  t.Keys({Char('a'), Char('b')});
  EXPECT_EQ(t.s.image.At(80, 3), (Cell{'b', 0x1E}));
  EXPECT_EQ(t.s.image.At(79, 3), Pattern(79, 3));
  EXPECT_EQ(t.s.state.CursorX, 80);
}

// Three characters land in columns 1 to 3, so AltF(6) and CtrlF(5) type nothing themselves and
// only choose what the next function key types.
TEST(TypeChar, FunctionKeysTypeTheCurrentSetAndScanCodeZeroTypesE0) {
  EditingSession t;
  t.Keys({key::AltF(6), F(4), key::CtrlF(5), F(10), MakeKey(0, 0xE0)});
  EXPECT_EQ(t.s.image.At(1, 1).Char, 0xDB);
  EXPECT_EQ(t.s.image.At(2, 1).Char, 0x9A);
  EXPECT_EQ(t.s.image.At(3, 1).Char, 0xE0);
}

// Deleting

TEST(DeleteChar, PullsTheRestOfTheRowLeftAndBlanksColumn80) {
  EditingSession t;
  t.FillPattern();
  t.MoveTo(10, 2);
  t.Keys({key::Delete});
  EXPECT_EQ(t.s.image.At(9, 2), Pattern(9, 2));
  EXPECT_EQ(t.s.image.At(10, 2), Pattern(11, 2));
  EXPECT_EQ(t.s.image.At(79, 2), Pattern(80, 2));
  EXPECT_EQ(t.s.image.At(80, 2), t.kBlank);
  EXPECT_EQ(t.s.image.At(80, 3), Pattern(80, 3));
  EXPECT_EQ(t.s.state.CursorX, 10);
  t.ExpectChanged();
}

TEST(DeleteChar, AtColumn80OnlyBlanksThatCell) {
  EditingSession t;
  t.FillPattern();
  t.MoveTo(80, 2);
  t.Keys({key::Delete});
  EXPECT_EQ(t.s.image.At(79, 2), Pattern(79, 2));
  EXPECT_EQ(t.s.image.At(80, 2), t.kBlank);
}

TEST(Backspace, OverwriteModeWritesASpaceInTheCurrentColour) {
  EditingSession t;
  t.FillPattern();
  t.MoveTo(10, 2);
  t.Keys({Backspace});
  EXPECT_EQ(t.s.image.At(9, 2), (Cell{' ', 0x1E}));
  EXPECT_EQ(t.s.image.At(10, 2), Pattern(10, 2));
  EXPECT_EQ(t.s.state.CursorX, 9);
  t.ExpectChanged();
}

TEST(Backspace, InsertModeDeletesTheCellBeforeTheCursor) {
  EditingSession t;
  t.PutText(1, 2, "ABCD");
  t.s.state.InsertMode = true;
  t.MoveTo(3, 2);
  t.Keys({Backspace});
  EXPECT_EQ(t.s.image.At(2, 2).Char, 'C');
  EXPECT_EQ(t.s.image.At(3, 2).Char, 'D');
  EXPECT_EQ(t.s.image.At(80, 2), t.kBlank);
  EXPECT_EQ(t.s.state.CursorX, 2);
}

// The cursor wraps to the column after the previous row's text, at most 80. With 80 letters that
// column is itself text and is blanked; with 79 it is already free, so nothing is removed.
TEST(Backspace, WrapRemovesColumn80OnlyWhenThePreviousRowsTextReachesIt) {
  EditingSession t;
  t.s.config.BackSpaceWrap = 1;
  t.PutText(1, 4, std::string(79, 'x'));
  t.PutText(1, 6, std::string(80, 'y'));
  t.MoveTo(1, 7);
  t.Keys({Backspace});
  EXPECT_EQ(t.s.state.CursorX, 80);
  EXPECT_EQ(t.s.state.CursorY, 6);
  EXPECT_EQ(t.s.image.At(80, 6), t.kBlank);
  EXPECT_EQ(t.s.image.At(79, 6).Char, 'y');
  t.ExpectChanged();

  t.MoveTo(1, 5);
  t.Keys({Backspace});
  EXPECT_EQ(t.s.state.CursorX, 80);
  EXPECT_EQ(t.s.state.CursorY, 4);
  EXPECT_EQ(t.s.image.At(79, 4).Char, 'x');
}

TEST(Backspace, WrapOntoAnEmptyRowChangesNothing) {
  EditingSession t;
  t.s.config.BackSpaceWrap = 1;
  t.MoveTo(1, 5);
  t.Keys({Backspace});
  EXPECT_EQ(t.s.state.CursorX, 1);
  EXPECT_EQ(t.s.state.CursorY, 4);
  t.ExpectUnchanged();
}

// Row 4 holds text, so a wrap from row 5 would show as a move to row 4. With wrap on, row 1 still
// has no row above to go to.
TEST(Backspace, AtColumn1WithoutWrapOrOnRow1DoesNothing) {
  EditingSession t;
  t.PutText(1, 4, "text");
  t.MoveTo(1, 5);
  t.Keys({Backspace});
  EXPECT_EQ(t.s.state.CursorY, 5);
  t.s.config.BackSpaceWrap = 1;
  t.MoveTo(1, 1);
  t.Keys({Backspace});
  EXPECT_EQ(t.s.state.CursorX, 1);
  EXPECT_EQ(t.s.state.CursorY, 1);
  t.ExpectUnchanged();
}

// Tab and Enter

TEST(TabAndEnter, TabGoesToTheNextStopOfEightAndNeverPast80) {
  // Stops are the multiples of 8, and a tab from a stop goes on to the next: 8 gives 16. From 79
  // the next is 80, and from 80 the 88 is cut back to 80.
  EditingSession t;
  const int cases[][2] = {{1, 8}, {7, 8}, {8, 16}, {79, 80}, {80, 80}};
  for (const auto& c : cases) {
    t.MoveTo(c[0], 1);
    t.Keys({Tab});
    EXPECT_EQ(t.s.state.CursorX, c[1]) << "from column " << c[0];
  }
  EXPECT_EQ(t.s.state.LastDirection, Direction::None);
  t.ExpectUnchanged();
}

TEST(TabAndEnter, EnterGoesToColumn1OfTheNextRowAndStaysOnRow200) {
  EditingSession t;
  t.MoveTo(40, 23);
  t.Keys({Enter});
  EXPECT_EQ(t.s.state.CursorX, 1);
  EXPECT_EQ(t.s.state.CursorY, 24);
  EXPECT_EQ(t.s.state.TopLine, 2);
  // End moves off column 1 first, so that reaching column 1 again on row 200 is the work of Enter.
  t.Keys({key::CtrlPgDn, End, Enter});
  EXPECT_EQ(t.s.state.CursorX, 1);
  EXPECT_EQ(t.s.state.CursorY, 200);
  t.ExpectUnchanged();
}

// Lines and columns

TEST(LineEdits, InsertLineMovesTheRowsBelowDownAndLosesRow200) {
  EditingSession t;
  t.FillPattern();
  t.MoveTo(30, 5);
  t.Keys({Alt('I')});
  EXPECT_EQ(t.s.image.At(80, 4), Pattern(80, 4));
  for (int x = 1; x <= 80; ++x) EXPECT_EQ(t.s.image.At(x, 5), t.kBlank);
  EXPECT_EQ(t.s.image.At(1, 6), Pattern(1, 5));
  EXPECT_EQ(t.s.image.At(80, 200), Pattern(80, 199));
  EXPECT_EQ(t.s.state.CursorY, 5);
  t.ExpectChanged();
}

TEST(LineEdits, DeleteLineOnRow1PullsEverythingUpAndBlanksRow200) {
  EditingSession t;
  t.FillPattern();
  t.MoveTo(30, 1);
  t.Keys({key::AltUp});
  EXPECT_EQ(t.s.image.At(1, 1), Pattern(1, 2));
  EXPECT_EQ(t.s.image.At(80, 199), Pattern(80, 200));
  for (int x = 1; x <= 80; ++x) EXPECT_EQ(t.s.image.At(x, 200), t.kBlank);
  t.ExpectChanged();
}

// A fresh session for each key keeps one command's result from hiding the next one's. On the last
// row there is nothing below to move, so inserting and deleting end the same.
TEST(LineEdits, OnRow200BothOnlyBlankThatRow) {
  for (KeyCode k : {Alt('I'), Alt('Y'), key::AltDown}) {
    EditingSession t;
    t.FillPattern();
    t.Keys({key::CtrlPgDn});
    t.Keys({k});
    EXPECT_EQ(t.s.image.At(1, 200), t.kBlank);
    EXPECT_EQ(t.s.image.At(80, 200), t.kBlank);
    EXPECT_EQ(t.s.image.At(80, 199), Pattern(80, 199));
    EXPECT_EQ(t.s.state.CursorY, 200);
  }
}

TEST(ColumnEdits, InsertAndDeleteColumnShiftEveryRowOfTheImage) {
  EditingSession t;
  t.FillPattern();
  t.MoveTo(5, 2);
  t.Keys({key::AltRight});
  for (int y : {1, 100, 200}) {
    EXPECT_EQ(t.s.image.At(4, y), Pattern(4, y));
    EXPECT_EQ(t.s.image.At(5, y), t.kBlank);
    EXPECT_EQ(t.s.image.At(6, y), Pattern(5, y));
    EXPECT_EQ(t.s.image.At(80, y), Pattern(79, y));
  }
  t.ExpectChanged();

  // The first AltLeft removes the blank column just inserted and brings columns 5 to 79 back, with
  // column 80 blank. The second removes the original column 5, so 79 is blank too.
  t.Keys({key::AltLeft, key::AltLeft});
  for (int y : {1, 100, 200}) {
    EXPECT_EQ(t.s.image.At(4, y), Pattern(4, y));
    EXPECT_EQ(t.s.image.At(5, y), Pattern(6, y));
    EXPECT_EQ(t.s.image.At(78, y), Pattern(79, y));
    EXPECT_EQ(t.s.image.At(79, y), t.kBlank);
    EXPECT_EQ(t.s.image.At(80, y), t.kBlank);
  }
  EXPECT_EQ(t.s.state.CursorX, 5);
}

TEST(ColumnEdits, AtColumn80BothBlankColumn80InEveryRow) {
  for (KeyCode k : {key::AltRight, key::AltLeft}) {
    EditingSession t;
    t.FillPattern();
    t.MoveTo(80, 1);
    t.Keys({k});
    for (int y = 1; y <= 200; ++y) {
      ASSERT_EQ(t.s.image.At(80, y), t.kBlank) << "row " << y;
      ASSERT_EQ(t.s.image.At(79, y), Pattern(79, y)) << "row " << y;
    }
  }
}

// Clearing

TEST(ConfirmClearImage, YesClearsTheImageAndNameButKeepsCursorAndColour) {
  EditingSession t;
  t.FillPattern();
  t.MoveTo(7, 9);
  t.s.state.Modified = true;
  t.s.state.CurrentFileName = "ART.ANS";
  // The answer is a single key without Enter; Empty at the end shows that the command took it and
  // nothing remained.
  t.keys.Type({Char('y')});
  t.Keys({Alt('C')});
  EXPECT_EQ(t.s.image.At(1, 1), t.kBlank);
  EXPECT_EQ(t.s.image.At(80, 200), t.kBlank);
  EXPECT_EQ(t.s.state.CurrentFileName, "");
  EXPECT_FALSE(t.s.state.Modified);
  EXPECT_EQ(t.s.state.CursorX, 7);
  EXPECT_EQ(t.s.state.CursorY, 9);
  EXPECT_EQ(t.s.state.CurrentAttr, 0x1E);
  EXPECT_EQ(t.s.state.DrawnTop, 0);
  EXPECT_EQ(t.RowTrimmed(24), "");
  EXPECT_TRUE(t.keys.Empty());
}

TEST(ConfirmClearImage, NoOrEnterKeepsEverythingButRedraws) {
  for (KeyCode answer : {Char('n'), Enter}) {
    EditingSession t;
    t.FillPattern();
    t.s.state.Modified = true;
    t.s.state.CurrentFileName = "ART.ANS";
    t.keys.Type({answer});
    t.Keys({Alt('C')});
    EXPECT_EQ(t.s.image.At(80, 200), Pattern(80, 200));
    EXPECT_EQ(t.s.state.CurrentFileName, "ART.ANS");
    EXPECT_TRUE(t.s.state.Modified);
    EXPECT_EQ(t.s.state.DrawnTop, 0);
  }
}

// No key is queued, so the wait for an answer throws ScriptExhausted and leaves the prompt on
// screen to be read.
TEST(ConfirmClearImage, AsksWithNoAsTheDefault) {
  EditingSession t;
  EXPECT_THROW(ConfirmClearImage(t.s), ScriptExhausted);
  EXPECT_EQ(t.RowTrimmed(24), "Do you want to CLEAR memory and start over? : No");
  EXPECT_EQ(t.console.At(1, 24).Attr & 0x0F, 14);
}

// Colours

struct ColourCase {
  // Foreground functions take the attribute alone and background ones also the iCE flag; BlinkMode
  // and IceMode fix that flag so that both kinds fit this pointer.
  uint8_t (*change)(uint8_t);
  uint8_t from, to;
};

// A background key out of and in iCE mode.
template <uint8_t (*Change)(uint8_t, bool)>
uint8_t BlinkMode(uint8_t attr) {
  return Change(attr, false);
}
template <uint8_t (*Change)(uint8_t, bool)>
uint8_t IceMode(uint8_t attr) {
  return Change(attr, true);
}

TEST(ColourKeys, BitArithmetic) {
  // The foreground is the low four bits and wraps within them: 0x1F goes to 0x10, with the
  // background kept. Out of iCE mode a background change counts in bits 4 to 6 and clears the
  // blink bit: 0x8F has background 0, so next gives 0x1F and previous wraps to 0x7F.
  const ColourCase cases[] = {
      {NextForeground, 0x1F, 0x10},
      {NextForeground, 0x8E, 0x8F},
      {PreviousForeground, 0x10, 0x1F},
      {PreviousForeground, 0x9F, 0x9E},
      {BlinkMode<NextBackground>, 0x7F, 0x0F},
      {BlinkMode<NextBackground>, 0x8F, 0x1F},
      {BlinkMode<NextBackground>, 0x0F, 0x1F},
      {BlinkMode<PreviousBackground>, 0x0F, 0x7F},
      {BlinkMode<PreviousBackground>, 0x8F, 0x7F},
      {BlinkMode<PreviousBackground>, 0x3A, 0x2A},
      // iCE colours: sixteen backgrounds, bit 7 their bright bit
      {IceMode<NextBackground>, 0x7F, 0x8F},
      {IceMode<NextBackground>, 0xFF, 0x0F},
      {IceMode<NextBackground>, 0x8F, 0x9F},
      {IceMode<PreviousBackground>, 0x0F, 0xFF},
      {IceMode<PreviousBackground>, 0x8F, 0x7F},
      {IceMode<PreviousBackground>, 0xCA, 0xBA},
  };
  for (const ColourCase& c : cases) {
    EXPECT_EQ(c.change(c.from), c.to) << std::hex << "from 0x" << int(c.from);
  }
}

// From 0x1E the two CtrlUp go to 0x1F and 0x10, and CtrlRight to 0x20. CtrlDown then wraps to 0x2F
// and CtrlLeft gives 0x1F.
TEST(ColourKeys, TheKeysChangeOnlyTheCurrentAttribute) {
  EditingSession t;
  t.Keys({key::CtrlUp, key::CtrlUp, key::CtrlRight});
  EXPECT_EQ(t.s.state.CurrentAttr, 0x20);
  t.Keys({key::CtrlDown, key::CtrlLeft});
  EXPECT_EQ(t.s.state.CurrentAttr, 0x1F);
  t.ExpectUnchanged();
}

TEST(ColourKeys, TheBackgroundKeysAndThePickerTakeSixteenInIceMode) {
  EditingSession t;
  t.s.image.SetIce(true);
  t.s.state.CurrentAttr = 0x7E;
  t.Keys({key::CtrlRight});
  EXPECT_EQ(t.s.state.CurrentAttr, 0x8E);
  t.Keys({key::CtrlLeft, key::CtrlLeft});
  EXPECT_EQ(t.s.state.CurrentAttr, 0x6E);
  // The picker's first question, the foreground, is answered by Enter and stays 14; the second
  // takes 14 as background, so 0x6E becomes 0xEE.
  t.keys.Type({Enter, Char('1'), Char('4'), Enter});
  t.Keys({Alt('A')});
  EXPECT_EQ(t.s.state.CurrentAttr, 0xEE);
}

TEST(ColourKeys, AltUGrabsTheAttributeUnderTheCursorBlinkIncluded) {
  EditingSession t;
  t.s.image.At(3, 2).Attr = 0xCE;
  t.MoveTo(3, 2);
  t.Keys({Alt('U')});
  EXPECT_EQ(t.s.state.CurrentAttr, 0xCE);
  t.ExpectUnchanged();
}

}  // namespace
}  // namespace vantorel::testing
