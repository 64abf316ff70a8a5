#include "editor/status_line.h"

#include <gtest/gtest.h>

#include "support/script.h"

namespace vantorel::testing {
namespace {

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

TEST(FileNameLine, ShowsNoneOrTheNameCutTo64) {
  ScriptedSession t;
  WriteFileNameLine(t.s);
  EXPECT_EQ(t.RowTrimmed(24), "Current File : None");
  t.s.state.CurrentFileName = std::string(70, 'N');
  WriteFileNameLine(t.s);
  EXPECT_EQ(t.RowTrimmed(24), "Current File : " + std::string(64, 'N'));
  t.s.config.ShowFileName = 0;
  WriteFileNameLine(t.s);
  EXPECT_EQ(t.RowTrimmed(24), "");
}

}  // namespace
}  // namespace vantorel::testing
