#include "console/field_editor.h"

#include <gtest/gtest.h>

#include "console/console_fixture.h"

namespace vantorel::testing {
namespace {

struct EditCase {
  int maxLen;
  const char* defaultText;
  const char* options;
  const char* keys;
  const char* result;
};

class EditFieldResults : public ::testing::TestWithParam<EditCase> {};

TEST_P(EditFieldResults, ReturnsTheEditedTextOrTheDefault) {
  const EditCase& c = GetParam();
  ConsoleFixture t;
  t.Type(c.keys);
  EXPECT_EQ(EditField(t.console, c.maxLen, c.defaultText, c.options), c.result);
  EXPECT_TRUE(t.keys.Empty()) << "keys left over: the edit ended too early";
}

INSTANTIATE_TEST_SUITE_P(
    EditField, EditFieldResults,
    ::testing::Values(
        EditCase{50, "ABCDEFGHIJ", "", "\r", "ABCDEFGHIJ"},
        EditCase{50, "ABCDEFGHIJ", "", "X\r", "ABCDEFGHIJX"},
        // a full field: insert ignores typing, overwrite keeps replacing the last character
        EditCase{5, "ABCDE", "", "X\r", "ABCDE"}, EditCase{5, "ABCDE", "", "{Ins}XY\r", "ABCDY"},
        // insert, overwrite, and overwrite appending past the end
        EditCase{10, "ABC", "", "{Home}X\r", "XABC"},
        EditCase{10, "ABC", "", "{Home}{Ins}X\r", "XBC"},
        EditCase{10, "ABC", "", "{Home}{Ins}XYZW\r", "XYZW"},
        EditCase{10, "ABC", "", "{Ins}{Ins}{Home}X\r", "XABC"},
        EditCase{3, "", "", "ABCD\r", "ABC"},
        // Right never goes more than one cell past the text
        EditCase{10, "ABC", "", "{Home}{Right}{Right}{Right}{Right}{Right}X\r", "ABCX"},
        EditCase{10, "ABC", "", "{Home}{Right}{End}{Left}X\r", "ABXC"},
        // deletion
        EditCase{10, "ABC", "", "{Home}\b\r", "ABC"}, EditCase{10, "ABC", "", "{Del}\r", "ABC"},
        EditCase{10, "ABC", "", "{Home}{Del}\r", "BC"},
        EditCase{10, "ABCD", "", "{Left}{Left}\bX\r", "AXCD"},
        EditCase{10, "ABC", "", "\b\b\b\r", ""}, EditCase{10, "", "", "\b{Del}\r", ""},
        // Esc gives the default back
        EditCase{10, "ABC", "", "XY\b{Home}\x1b", "ABC"},
        // B refuses an empty text; options count only in upper case
        EditCase{10, "ABC", "B", "\b\b\b\rZ\r", "Z"}, EditCase{10, "A", "b", "\b\r", ""},
        // U upper-cases a..z only
        EditCase{10, "", "U", "ab1.\x84z\r", "AB1.\x84Z"}, EditCase{10, "", "", "ab\r", "ab"},
        // control characters and other extended keys are ignored, scan codes never typed
        EditCase{10, "A", "", "\x01\t{F1}{Up}{Down}\r", "A"},
        // a default longer than the field is edited cut to it, and Esc still returns it whole
        EditCase{3, "ABCDE", "", "\r", "ABC"}, EditCase{3, "ABCDE", "", "\x1b", "ABCDE"}));

struct CursorCase {
  int maxLen, x, y;
  int defaultLength;  // the default is that many letters
  const char* keys;
  int cursorX, cursorY;  // where the next key is awaited
};

class EditFieldCursor : public ::testing::TestWithParam<CursorCase> {};

TEST_P(EditFieldCursor, MovesAlongTheField) {
  const CursorCase& c = GetParam();
  ConsoleFixture t;
  t.console.GotoXY(c.x, c.y);
  t.Type(c.keys);
  EXPECT_THROW(
      EditField(t.console, c.maxLen, std::string(static_cast<size_t>(c.defaultLength), 'D'), ""),
      ScriptExhausted);
  EXPECT_EQ(t.display.cursorX, c.cursorX);
  EXPECT_EQ(t.display.cursorY, c.cursorY);
}

INSTANTIATE_TEST_SUITE_P(
    EditField, EditFieldCursor,
    ::testing::Values(
        // starts just after the text, or on the last cell of a full field
        CursorCase{50, 1, 1, 10, "", 11, 1}, CursorCase{50, 1, 1, 10, "{End}", 11, 1},
        CursorCase{50, 1, 1, 10, "{Right}", 11, 1}, CursorCase{50, 1, 1, 10, "{Home}{Left}", 1, 1},
        CursorCase{5, 1, 1, 5, "", 5, 1}, CursorCase{5, 1, 1, 5, "{Home}{End}", 5, 1},
        // a backspace moves the cursor one cell left with the text
        CursorCase{50, 1, 1, 10, "{Left}{Left}\b", 8, 1},
        // on one screen row Up and Down do nothing
        CursorCase{20, 1, 1, 10, "{Home}{Down}", 1, 1}, CursorCase{20, 1, 1, 10, "{Up}", 11, 1},
        // 100 cells from column 1: Up from cell 90 goes to cell 10, Down from cell 10 goes
        // to cell 90 over existing text, else just after the text
        CursorCase{100, 1, 1, 89, "{Up}", 10, 1},
        CursorCase{100, 1, 1, 95,
                   "{Home}{Right}{Right}{Right}{Right}{Right}{Right}{Right}{Right}{Right}{Down}",
                   10, 2},
        CursorCase{100, 1, 1, 50,
                   "{Home}{Right}{Right}{Right}{Right}{Right}{Right}{Right}{Right}{Right}{Down}",
                   51, 1},
        // a field that wraps from column 70: cells 1..11 on row 5, 12..30 on row 6
        CursorCase{30, 70, 5, 20, "", 10, 6}, CursorCase{30, 70, 5, 20, "{Up}", 70, 5},
        CursorCase{30, 70, 5, 20, "{Home}{Down}", 10, 6},
        // 200 cells from row 24 would end on row 26: the field starts on row 23
        CursorCase{200, 1, 24, 0, "", 1, 23}, CursorCase{200, 1, 24, 199, "", 40, 25}));

TEST(EditField, InsertShowsTheThinCursorAndOverwriteTheTallOne) {
  ConsoleFixture t;
  EXPECT_THROW(EditField(t.console, 10, "A", ""), ScriptExhausted);
  EXPECT_EQ(t.display.cursorShape, CursorShape::Thin);

  t.Type("{Ins}");
  EXPECT_THROW(EditField(t.console, 10, "A", ""), ScriptExhausted);
  EXPECT_EQ(t.display.cursorShape, CursorShape::Tall);

  t.Type("{Ins}\r");
  EditField(t.console, 10, "A", "");
  EXPECT_EQ(t.console.Shape(), CursorShape::Thin) << "shown again at the end";
  EXPECT_THROW(EditField(t.console, 10, "A", ""), ScriptExhausted);
  EXPECT_EQ(t.display.cursorShape, CursorShape::Thin) << "every call starts in insert mode";
}

TEST(EditField, PaintShowsABlueBandAndLeavesTheTextOnBlack) {
  ConsoleFixture t;
  t.console.TextAttr = 0x0F;
  t.console.GotoXY(28, 10);
  t.Type("ab");
  EXPECT_THROW(EditField(t.console, 50, "", "PU"), ScriptExhausted);
  EXPECT_EQ(t.Text(28, 10, 3), "AB ");
  for (int x = 28; x <= 77; ++x) EXPECT_EQ(t.AttrAt(x, 10), 0x1F) << "column " << x;
  EXPECT_EQ(t.AttrAt(78, 10), 0x07);

  ConsoleFixture u;
  u.console.TextAttr = 0x0F;
  u.console.GotoXY(28, 10);
  u.Type("ab\r");
  EXPECT_EQ(EditField(u.console, 50, "", "PU"), "AB");
  EXPECT_EQ(u.Text(28, 10, 3), "AB ");
  for (int x = 28; x <= 77; ++x) EXPECT_EQ(u.AttrAt(x, 10), 0x0F) << "column " << x;
  EXPECT_EQ(u.console.TextAttr, 0x0F);
  EXPECT_EQ(u.console.WhereX(), 1) << "a line break follows";
  EXPECT_EQ(u.console.WhereY(), 11);
}

TEST(EditField, RedrawErasesTheFreedCellAndEscShowsTheDefaultAgain) {
  ConsoleFixture t;
  t.Type("{Home}{Del}");
  EXPECT_THROW(EditField(t.console, 10, "ABC", ""), ScriptExhausted);
  EXPECT_EQ(t.Text(1, 1, 4), "BC  ");

  ConsoleFixture u;
  u.console.GotoXY(5, 3);
  u.Type("XYZ\x1b");
  EXPECT_EQ(EditField(u.console, 10, "ABC", "L"), "ABC");
  EXPECT_EQ(u.Text(5, 3, 7), "ABC    ");
  EXPECT_EQ(u.console.WhereX(), 9) << "L: the cursor stays after the text";
  EXPECT_EQ(u.console.WhereY(), 3);
}

TEST(EditField, FieldPastTheBottomScrollsTheScreenWithIt) {
  ConsoleFixture t;
  t.console.GotoXY(1, 22);
  t.console.Write("marker");
  t.console.GotoXY(1, 24);
  EXPECT_THROW(EditField(t.console, 200, "", "P"), ScriptExhausted);
  EXPECT_EQ(t.Text(1, 21, 6), "marker") << "scrolled up one row";
  EXPECT_EQ(t.AttrAt(1, 23) & 0x70, 0x10) << "the band starts on row 23";
  EXPECT_EQ(t.AttrAt(40, 25) & 0x70, 0x10);
  EXPECT_EQ(t.AttrAt(41, 25) & 0x70, 0x00);
}

// The last cell of the screen is drawn in place: filling it must not scroll the field.
TEST(EditField, FieldEndingAtTheBottomRightCellDoesNotScroll) {
  ConsoleFixture t;
  t.console.GotoXY(1, 24);
  t.console.Write("above");
  t.console.GotoXY(1, 25);
  t.Type(std::string(80, 'x'));
  EXPECT_THROW(EditField(t.console, 80, "", "P"), ScriptExhausted);
  EXPECT_EQ(t.Text(1, 24, 5), "above");
  EXPECT_EQ(t.Row(25), std::string(80, 'x'));
  EXPECT_EQ(t.display.cursorX, 80);
  EXPECT_EQ(t.display.cursorY, 25);
}

}  // namespace
}  // namespace vantorel::testing
