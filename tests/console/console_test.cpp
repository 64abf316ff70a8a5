#include "console/console.h"

#include <gtest/gtest.h>

#include "console/console_fixture.h"
#include "console/pipe_writer.h"

namespace vantorel::testing {
namespace {

TEST(Console, WritesWrapAtColumn80AndScrollBelowRow25) {
  ConsoleFixture t;
  t.console.GotoXY(79, 1);
  t.console.Write("abc");
  EXPECT_EQ(t.Text(79, 1, 2), "ab");
  EXPECT_EQ(t.Text(1, 2, 1), "c");
  EXPECT_EQ(t.console.WhereX(), 2);
  EXPECT_EQ(t.console.WhereY(), 2);

  t.console.GotoXY(1, 1);
  t.console.Write("top");
  t.console.GotoXY(1, 2);
  t.console.Write("second");
  t.console.TextAttr = 0x1E;
  t.console.GotoXY(80, 25);
  t.console.Write('z');  // the last cell: the screen scrolls at once
  EXPECT_EQ(t.Text(1, 1, 6), "second");
  EXPECT_EQ(t.Text(80, 24, 1), "z");
  EXPECT_EQ(t.Row(25), std::string(80, ' '));
  EXPECT_EQ(t.AttrAt(1, 25), 0x1E) << "the new row takes TextAttr";
  EXPECT_EQ(t.console.WhereX(), 1);
  EXPECT_EQ(t.console.WhereY(), 25);
}

TEST(Console, ControlCharactersMoveTheCursorWithoutDrawing) {
  ConsoleFixture t;
  t.console.GotoXY(5, 3);
  t.console.Write("ab\rc");
  EXPECT_EQ(t.Text(1, 3, 6), "c   ab");
  t.console.Write("\n");
  EXPECT_EQ(t.console.WhereX(), 2) << "LF keeps the column";
  EXPECT_EQ(t.console.WhereY(), 4);
  t.console.GotoXY(1, 4);
  t.console.Write("\b\x07");
  EXPECT_EQ(t.console.WhereX(), 1);
  EXPECT_EQ(t.Row(4), std::string(80, ' '));
  t.console.GotoXY(1, 25);
  t.console.Write("bottom\n");
  EXPECT_EQ(t.Text(1, 24, 6), "bottom") << "a line feed on row 25 scrolls";
}

TEST(Console, ClearsAndColours) {
  ConsoleFixture t;
  t.console.Write("hello");
  t.console.GotoXY(3, 1);
  t.console.TextAttr = 0x4F;
  t.console.ClrEol();
  EXPECT_EQ(t.Text(1, 1, 3), "he ");
  EXPECT_EQ(t.AttrAt(80, 1), 0x4F);
  EXPECT_EQ(t.AttrAt(2, 1), 0x07);
  EXPECT_EQ(t.console.WhereX(), 3);

  t.console.TextAttr = 0x8F;
  t.console.SetBackground(2);
  EXPECT_EQ(t.console.TextAttr, 0xAF);
  t.console.SetForeground(1);
  EXPECT_EQ(t.console.TextAttr, 0xA1);
  t.console.ClrScr();
  EXPECT_EQ(t.AttrAt(40, 25), 0xA1);
  EXPECT_EQ(t.console.WhereX(), 1);
  EXPECT_EQ(t.console.WhereY(), 1);
}

// With bright backgrounds (iCE colours) a background takes bit 7 too, pipe codes included.
TEST(Console, BrightBackgroundsGoToTheDisplayAndBackgroundsTakeBit7) {
  ConsoleFixture t;
  t.console.TextAttr = 0x9E;
  t.console.SetBackground(2);
  EXPECT_EQ(t.console.TextAttr, 0xAE);
  t.console.SetBrightBackgrounds(true);
  EXPECT_TRUE(t.display.brightBackgrounds);
  EXPECT_TRUE(t.console.BrightBackgrounds());
  t.console.SetBackground(2);
  EXPECT_EQ(t.console.TextAttr, 0x2E);
  t.console.SetBackground(12);
  EXPECT_EQ(t.console.TextAttr, 0xCE);
  WritePipe(t.console, "|17");
  EXPECT_EQ(t.console.TextAttr, 0x1E);
  t.console.SetBrightBackgrounds(false);
  EXPECT_FALSE(t.display.brightBackgrounds);
}

TEST(Console, KeyCodesAndCharacterReads) {
  ConsoleFixture t;
  t.keys.Type({Up, MakeKey(0x48, 0), AltKey('X'), Enter});
  EXPECT_EQ(t.console.ReadKeyCode(), 0x48E0);
  EXPECT_EQ(t.console.ReadKeyCode(), 0x4800);
  EXPECT_EQ(t.console.ReadKeyCode(), 0x2D00);
  EXPECT_EQ(t.console.ReadKeyCode(), 0x1C0D);

  // an extended key reads as 0 and then its scan code; a typed 0xE0 is itself
  t.keys.Type({Left, F(1), MakeKey(0, 0xE0), Char('a')});
  EXPECT_EQ(t.console.ReadChar(), 0);
  EXPECT_TRUE(t.console.KeyPressed()) << "the scan code is waiting";
  EXPECT_EQ(t.console.ReadChar(), 0x4B);
  EXPECT_EQ(t.console.ReadTypedChar(), 0) << "the typed read drops the scan code";
  EXPECT_EQ(t.console.ReadChar(), 0xE0);
  EXPECT_EQ(t.console.ReadChar(), 'a');
  EXPECT_THROW(t.console.ReadChar(), ScriptExhausted);
}

// The view's rows stay where they are; the prompt row and the status line go to the new
// last two rows, whichever way the size changes.
TEST(Console, ResizeKeepsTheTopLeftAndMovesTheBottomTwoRows) {
  ConsoleFixture t;
  t.console.GotoXY(1, 1);
  t.console.Write("view");
  t.console.GotoXY(80, 23);
  t.console.Write('v');
  t.console.GotoXY(1, 24);
  t.console.Write("prompt");
  t.console.GotoXY(1, 25);
  t.console.Write("status");
  t.console.Resize({132, 50});
  EXPECT_EQ(t.console.Size(), (ScreenSize{132, 50}));
  EXPECT_EQ(t.console.PromptRow(), 49);
  EXPECT_EQ(t.Text(1, 1, 4), "view");
  EXPECT_EQ(t.Text(80, 23, 2), "v ");
  EXPECT_EQ(t.Row(24), std::string(132, ' '));
  EXPECT_EQ(t.Text(1, 49, 6), "prompt");
  EXPECT_EQ(t.Text(1, 50, 6), "status");
  t.console.GotoXY(132, 50);
  t.console.Write('z');  // the new last cell scrolls the screen
  EXPECT_EQ(t.Text(132, 49, 1), "z");

  t.console.Resize({60, 10});  // never below 80 x 25
  EXPECT_EQ(t.console.Size(), kPageSize);
  EXPECT_EQ(t.Text(1, 24, 6), "status");  // scrolled up with the z
  EXPECT_EQ(t.console.WhereY(), 25) << "the cursor stays on screen";
  t.console.Present();
  EXPECT_EQ(t.display.lastSize, kPageSize);
}

// Only the main loop hears of a new window size; every other read skips it, and so does
// the test for a waiting key.
TEST(Console, OnlyReadKeyOrResizeReadsAResize) {
  ConsoleFixture t;
  t.keys.Type({key::Resize, Char('a'), key::Resize, Char('b')});
  EXPECT_EQ(t.console.ReadKeyCode(), Char('a'));
  EXPECT_EQ(t.console.ReadKeyOrResize(), key::Resize);
  EXPECT_EQ(t.console.ReadChar(), 'b');
  t.keys.TypeAhead(key::Resize);
  EXPECT_FALSE(t.console.KeyPressed());
  t.keys.TypeAhead(key::Resize);
  t.keys.TypeAhead(Char('c'));
  EXPECT_TRUE(t.console.KeyPressed());
  EXPECT_EQ(t.console.ReadKeyCode(), Char('c'));
  EXPECT_TRUE(t.keys.Empty());
}

}  // namespace
}  // namespace vantorel::testing
