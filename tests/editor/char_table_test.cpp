#include "editor/char_table.h"

#include <gtest/gtest.h>

#include "support/script.h"

namespace vantorel::testing {
namespace {

TEST(CharTable, ShowsAllCharactersInTheCurrentColourAndOpensOnTheCursorsOne) {
  ScriptedSession t;
  t.display.size = {120, 40};  // the page keeps its 80 x 25 layout
  t.s.state.CurrentAttr = 0x1E;
  t.s.image.At(1, 1).Char = 'A';
  EXPECT_THROW(CharTable(t.s), ScriptExhausted);
  EXPECT_EQ(t.display.lastSize.Cols, 80);
  EXPECT_EQ(t.display.lastSize.Rows, 25);
  EXPECT_EQ(t.RowTrimmed(1), "Vantorel v1.121 - Character Table");
  EXPECT_EQ(t.RowTrimmed(3),
            "         0   1   2   3   4   5   6   7   8   9   A   B   C   D   E   F");
  // Code 16 * row + column at column 10 + 4 * column of row 4 + row.
  for (int code : {0, 7, 13, 65, 124, 255})
    EXPECT_EQ(t.console.At(10 + 4 * (code % 16), 4 + code / 16),
              (ScreenCell{static_cast<uint8_t>(code), 0x1E}))
        << code;
  EXPECT_EQ(t.Row(8).substr(12, 3), "[A]");
  EXPECT_EQ(t.RowTrimmed(21), "Character : A   Decimal : 65    Hex : 41");
  EXPECT_EQ(t.Row(22).substr(0, 17), "Set 1 : F1=\xDA F2=\xBF");
}

TEST(CharTableStep, ArrowsHomeEndPageKeys) {
  struct Case {
    int from;
    uint8_t scan;
    int to;
  };
  const Case cases[] = {
      {65, scan::Right, 66}, {79, scan::Right, 80}, {255, scan::Right, 0}, {0, scan::Left, 255},
      {65, scan::Down, 81},  {250, scan::Down, 10}, {5, scan::Up, 245},    {65, scan::Home, 64},
      {65, scan::End, 79},   {65, scan::PgUp, 1},   {65, scan::PgDn, 241}, {65, scan::Insert, 65},
  };
  for (const Case& c : cases) EXPECT_EQ(CharTableStep(c.from, c.scan), c.to) << c.from;
}

TEST(CharTableCodeAt, TheCellAndTheBracketsAroundIt) {
  EXPECT_EQ(CharTableCodeAt(10, 4), 0);
  EXPECT_EQ(CharTableCodeAt(9, 4), 0);
  EXPECT_EQ(CharTableCodeAt(11, 4), 0);
  EXPECT_EQ(CharTableCodeAt(12, 4), std::nullopt);  // between two cells
  EXPECT_EQ(CharTableCodeAt(13, 5), 17);
  EXPECT_EQ(CharTableCodeAt(71, 19), 255);
  EXPECT_EQ(CharTableCodeAt(72, 19), std::nullopt);
  EXPECT_EQ(CharTableCodeAt(10, 20), std::nullopt);
  EXPECT_EQ(CharTableCodeAt(8, 4), std::nullopt);
}

TEST(CharTable, KeysAndTheMouseChooseAndEscLeaves) {
  struct Case {
    const char* what;
    std::function<void(ScriptKeys&)> keys;
    std::optional<uint8_t> typed;
  };
  const Case cases[] = {
      {"Enter at once", [](ScriptKeys& k) { k.Type(Enter); }, ' '},
      {"arrows",
       [](ScriptKeys& k) {
         k.Type({Right, Down, Enter});
       },
       ' ' + 17},
      {"a click",
       [](ScriptKeys& k) {
         k.Click(10 + 4 * 2, 4 + 12);
         k.Type(Enter);
       },
       0xC2},
      {"a click off the grid",
       [](ScriptKeys& k) {
         k.Click(2, 2);
         k.Type(Enter);
       },
       ' '},
      {"the wheel",
       [](ScriptKeys& k) {
         k.Mouse(MouseAction::WheelDown, 5, 5);
         k.Type(Enter);
       },
       '0'},
      {"Esc",
       [](ScriptKeys& k) {
         k.Type({Right, Esc});
       },
       std::nullopt},
  };
  for (const Case& c : cases) {
    ScriptedSession t;
    c.keys(t.keys);
    t.s.state.DrawnTop = 1;
    const CharTableChoice choice = CharTable(t.s);
    EXPECT_EQ(choice.Typed, c.typed) << c.what;
    EXPECT_FALSE(choice.SetChanged) << c.what;
    EXPECT_TRUE(t.keys.Empty()) << c.what;
    EXPECT_EQ(t.s.state.DrawnTop, 0) << c.what;
    EXPECT_EQ(t.RowTrimmed(1), "") << c.what;
  }
}

TEST(CharTable, FunctionKeysPutTheCharacterOnTheCurrentSet) {
  ScriptedSession t;
  t.s.state.CharSet = 7;
  t.keys.Type({Right, F(3), Right, F(10), Esc});
  const CharTableChoice choice = CharTable(t.s);
  EXPECT_TRUE(choice.SetChanged);
  EXPECT_EQ(choice.Typed, std::nullopt);
  EXPECT_EQ(t.s.config.CharSets[6][2], '!');
  EXPECT_EQ(t.s.config.CharSets[6][9], '"');
  EXPECT_EQ(t.s.config.CharSets[5], kBuiltInCharSets[5]);

  // Alt-F2 and Ctrl-F5 choose the set the next F-key changes.
  t.keys.Type({key::AltF(2), F(1), key::CtrlF(5), F(2), Esc});
  CharTable(t.s);
  EXPECT_EQ(t.s.config.CharSets[1][0], ' ');
  EXPECT_EQ(t.s.config.CharSets[14][1], ' ');
  EXPECT_EQ(t.s.state.CharSet, 15);
}

}  // namespace
}  // namespace vantorel::testing
