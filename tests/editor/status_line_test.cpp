#include "editor/status_line.h"

#include <gtest/gtest.h>

#include "support/script.h"

namespace vantorel::testing {
namespace {

// Adds up to 79: 15 characters through "Color", 17 blanks where the mode words go, 6 for the set
// and 41 for its ten keys.
const std::string kInitialStatus =
    "(1 ,1  )  Color" + std::string(17, ' ') + "Set:1 " +
    " 1=\xDA 2=\xBF 3=\xC0 4=\xD9 5=\xC4 6=\xB3 7=\xC3 8=\xB4 9=\xC1 10=\xC2";

TEST(StatusLine, InitialStateIs79Characters) {
  ScriptedSession t;
  WriteStatusLine(t.s);
  ASSERT_EQ(kInitialStatus.size(), 79u);
  EXPECT_EQ(t.Row(25), kInitialStatus + " ");
  EXPECT_EQ(t.console.WhereX(), 80);  // column 80 is never written, so nothing scrolls
  EXPECT_EQ(t.console.At(2, 25).Attr, 0x0B);
  EXPECT_EQ(t.console.At(11, 25).Attr, t.s.state.CurrentAttr);  // "Color" is a colour sample
}

TEST(StatusLine, ShowsPositionModesAndSet) {
  struct Case {
    int x, y;
    bool lineDraw, colorDraw, insert;
    int set;
    std::string expectedStart;
  };
  // With both drawing modes on, "Draw" is shown; "Attr" appears when colour drawing is on alone.
  const Case cases[] = {
      {80, 200, false, false, false, 1, "(80,200)  Color      "},
      {5, 12, true, false, true, 2, "(5 ,12 )  Color  Draw  Ins      Set:2  1=\xC9"},
      {5, 12, true, true, false, 1, "(5 ,12 )  Color  Draw        "},
      {5, 12, false, true, false, 15, "(5 ,12 )  Color  Attr           Set:15 1=\x93"},
  };
  for (const Case& c : cases) {
    ScriptedSession t;
    EditorState& e = t.s.state;
    e.CursorX = c.x;
    e.CursorY = c.y;
    e.LineDrawMode = c.lineDraw;
    e.ColorDrawMode = c.colorDraw;
    e.InsertMode = c.insert;
    e.CharSet = c.set;
    WriteStatusLine(t.s);
    EXPECT_EQ(t.Row(25).substr(0, c.expectedStart.size()), c.expectedStart) << c.expectedStart;
  }
}

// The widest and tallest image's position takes its digits from the gap before the set: the
// line keeps its 79 characters.
TEST(StatusLine, FourDigitColumnsAndFiveDigitRows) {
  ScriptedSession t;
  t.s.image = ImageBuffer(kMaxImageCols, kMaxImageRows);
  t.s.state.CursorX = 1000;
  t.s.state.CursorY = 10000;
  WriteStatusLine(t.s);
  EXPECT_EQ(t.Row(25).substr(0, 21), "(1000,10000)  Color  ");
  EXPECT_EQ(t.Row(25), "(1000,10000)  Color" + kInitialStatus.substr(15 + 4) + " ");
}

TEST(StatusLine, BlinkingColourKeepsBlinkAfterTheWordColor) {
  ScriptedSession t;
  t.s.state.CurrentAttr = 0x8E;
  WriteStatusLine(t.s);
  EXPECT_EQ(t.console.At(1, 25).Attr & 0x80, 0);
  for (int x = 11; x <= 79; ++x) EXPECT_EQ(t.console.At(x, 25).Attr & 0x80, 0x80) << x;
}

// The kept line with new digits put in is the line built afresh, through moves, changes of
// mode and colour and an image whose row takes four digits.
TEST(StatusLine, KeptCellsWithNewDigitsAreTheLineBuiltAfresh) {
  struct Step {
    int x, y;
    bool insert;
    uint8_t attr;
    int height;
  };
  const Step steps[] = {{1, 1, false, 0x07, 200},    {9, 1, false, 0x07, 200},
                        {10, 199, false, 0x07, 200}, {80, 7, true, 0x07, 200},
                        {3, 7, true, 0x1E, 200},     {3, 1234, true, 0x1E, 2000},
                        {12, 5, true, 0x1E, 2000}};
  ScriptedSession kept;
  kept.console.At(80, 25) = {'Z', 0x4F};  // past the line: never written
  for (const Step& step : steps) {
    ScriptedSession fresh;
    for (ScriptedSession* t : {&kept, &fresh}) {
      if (t->s.image.Height() != step.height) t->s.image = ImageBuffer(80, step.height);
      t->s.state.CursorX = step.x;
      t->s.state.CursorY = step.y;
      t->s.state.InsertMode = step.insert;
      t->s.state.CurrentAttr = step.attr;
      WriteStatusLine(t->s);
    }
    for (int x = 1; x < 80; ++x) {
      EXPECT_EQ(kept.console.At(x, 25).Char, fresh.console.At(x, 25).Char) << step.x << " " << x;
      EXPECT_EQ(kept.console.At(x, 25).Attr, fresh.console.At(x, 25).Attr) << step.x << " " << x;
    }
    EXPECT_EQ(kept.console.At(80, 25).Char, 'Z');
    EXPECT_EQ(kept.console.WhereX(), fresh.console.WhereX());
    EXPECT_EQ(kept.console.TextAttr, fresh.console.TextAttr);
  }
}

// A long name gives way from its left, its folders first, and never reaches the row's last
// column, at any width.
TEST(FileNameLine, ShowsNoneOrTheNameShortenedFromItsLeft) {
  ScriptedSession t;
  WriteFileNameLine(t.s);
  EXPECT_EQ(t.RowTrimmed(24), "Current File : None");
  t.s.state.CurrentFileName = "/" + std::string(150, 'd') + "/LOGO.ANS";
  WriteFileNameLine(t.s);
  EXPECT_EQ(t.RowTrimmed(24), "Current File : \xAF" + std::string(54, 'd') + "/LOGO.ANS");
  t.console.Resize({132, 50});
  WriteFileNameLine(t.s);
  EXPECT_EQ(t.RowTrimmed(49), "Current File : \xAF" + std::string(106, 'd') + "/LOGO.ANS");
  t.s.state.CurrentFileName = "/art/LOGO.ANS";
  WriteFileNameLine(t.s);
  EXPECT_EQ(t.RowTrimmed(49), "Current File : /art/LOGO.ANS");
  t.s.config.ShowFileName = 0;
  WriteFileNameLine(t.s);
  EXPECT_EQ(t.RowTrimmed(49), "");
}

}  // namespace
}  // namespace vantorel::testing
