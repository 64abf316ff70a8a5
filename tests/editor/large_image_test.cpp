// The editor on images of other sizes than 80 x 200: the cursor, the view, the edits and
// the status line take the image's own size.
#include <gtest/gtest.h>

#include <string>

#include "app/main_loop.h"
#include "editor/status_line.h"
#include "editor/view_position.h"
#include "editor/view_size.h"
#include "support/pattern_image.h"
#include "support/script.h"

namespace vantorel::testing {
namespace {

struct LargeImage : ::testing::Test {
  ScriptedSession t;
  EditorState& e = t.s.state;

  void UseImage(int width, int height) { UsePatternImage(t.s, width, height); }
  void Keys(std::initializer_list<KeyCode> keys) {
    for (KeyCode k : keys) DispatchKey(t.s, k);
  }
  void Repeat(KeyCode key, int times) {
    for (int i = 0; i < times; ++i) DispatchKey(t.s, key);
  }
  // The view starts at (left, top) and a main-loop pass shows it on screen rows 1..23,
  // blank past the image's last column and row.
  void ExpectView(int left, int top) {
    EXPECT_EQ(e.LeftColumn, left);
    EXPECT_EQ(e.TopLine, top);
    // The pass reads a key, so one is queued that changes neither the cursor nor the image.
    t.keys.Type(key::F(12));  // bound to nothing
    MainLoopPass(t.s);
    // Wrong cells are counted and only the first is named, since a view off by one column could
    // otherwise report up to 23 x 80 = 1840 failures.
    int wrong = 0;
    std::string first;
    for (int row = 1; row <= ViewRows(t.console); ++row) {
      for (int col = 1; col <= ViewCols(t.console); ++col) {
        const int x = left + col - 1, y = top + row - 1;
        const Cell cell = t.s.image.Contains(x, y) ? t.s.image.At(x, y) : Cell{' ', 0x07};
        if (t.console.At(col, row) == ScreenCell{cell.Char, cell.Attr}) continue;
        if (wrong++ == 0) first = std::to_string(col) + "," + std::to_string(row);
      }
    }
    EXPECT_EQ(wrong, 0) << "screen cells wrong, the first at " << first;
  }
  // Columns and rows count from 1 on the screen and in the image, hence the + 1: column 160 in a
  // view starting at 81 is screen column 80.
  void ExpectCursor(int x, int y) {
    EXPECT_EQ(e.CursorX, x);
    EXPECT_EQ(e.CursorY, y);
    EXPECT_EQ(e.ScreenCol, x - e.LeftColumn + 1);
    EXPECT_EQ(e.ScreenRow, y - e.TopLine + 1);
  }
};

// The last view starts at 5000 - 23 + 1 = 4978. PgDn from 4990 would reach 5013 and is held at
// 5000; a second one finds no row left.
TEST_F(LargeImage, CtrlPgDnShowsTheLastRowsAndPgDnStopsThere) {
  UseImage(80, 5000);
  Keys({key::CtrlPgDn});
  ExpectCursor(1, 5000);
  ExpectView(1, 4978);
  Keys({key::CtrlPgUp});
  ExpectCursor(1, 1);
  ExpectView(1, 1);

  MoveCursorTo(t.s, 1, 4990);
  Keys({PgDn});
  ExpectCursor(1, 5000);
  Keys({PgDn});
  ExpectCursor(1, 5000);
  ExpectView(1, 4978);
}

// The furthest start of the view is 160 - 80 + 1 = 81. Down comes first so that row 2 can show
// that End and Home keep the row.
TEST_F(LargeImage, EndShowsTheLastEightyColumnsAndHomeTheFirst) {
  UseImage(160, 5000);
  Keys({Down, End});
  ExpectCursor(160, 2);
  EXPECT_EQ(e.ScreenCol, 80);
  ExpectView(81, 1);
  Keys({Home});
  ExpectCursor(1, 2);
  ExpectView(1, 1);
}

TEST_F(LargeImage, TheViewMovesTwentyColumnsWhenTheCursorLeavesIt) {
  UseImage(160, 200);
  struct Step {
    KeyCode key;
    int times;
    int x, left;
  };
  const Step steps[] = {
      {Right, 79, 80, 1},  {Right, 1, 81, 21},   {Right, 19, 100, 21},
      {Right, 1, 101, 41}, {Right, 59, 160, 81}, {Right, 1, 160, 81},
      {Left, 79, 81, 81},  {Left, 1, 80, 61},    {Left, 60, 20, 1},
  };
  for (const Step& step : steps) {
    Repeat(step.key, step.times);
    EXPECT_EQ(e.LeftColumn, step.left) << "at column " << step.x;
    ExpectCursor(step.x, 1);
  }
  Repeat(Right, 61);
  ExpectView(21, 1);
}

TEST_F(LargeImage, RowInsertAndDeleteShiftTheWholeHeight) {
  UseImage(160, 5000);
  MoveCursorTo(t.s, 1, 10);
  Keys({Alt('I')});
  for (int x : {1, 160}) {
    EXPECT_EQ(t.s.image.At(x, 9), Pattern(x, 9));
    EXPECT_EQ(t.s.image.At(x, 10), t.s.BlankCell());
    EXPECT_EQ(t.s.image.At(x, 11), Pattern(x, 10));
    EXPECT_EQ(t.s.image.At(x, 5000), Pattern(x, 4999));  // the last row pushed out
  }
  // Deleting takes out the blank row and brings rows 10 to 4999 back, but the old row 5000 fell
  // out at the insert and a blank stands there.
  Keys({Alt('Y')});
  for (int x : {1, 160}) {
    EXPECT_EQ(t.s.image.At(x, 10), Pattern(x, 10));
    EXPECT_EQ(t.s.image.At(x, 4999), Pattern(x, 4999));
    EXPECT_EQ(t.s.image.At(x, 5000), t.s.BlankCell());
  }
  EXPECT_TRUE(e.Modified);
}

TEST_F(LargeImage, ColumnInsertPushesTheLastColumnOutOfEveryRow) {
  UseImage(160, 5000);
  MoveCursorTo(t.s, 5, 1);
  Keys({key::AltRight});
  for (int y : {1, 2500, 5000}) {
    EXPECT_EQ(t.s.image.At(4, y), Pattern(4, y));
    EXPECT_EQ(t.s.image.At(5, y), t.s.BlankCell());
    EXPECT_EQ(t.s.image.At(6, y), Pattern(5, y));
    EXPECT_EQ(t.s.image.At(160, y), Pattern(159, y));
  }
  Keys({key::AltLeft});
  for (int y : {1, 2500, 5000}) {
    EXPECT_EQ(t.s.image.At(5, y), Pattern(5, y));
    EXPECT_EQ(t.s.image.At(159, y), Pattern(159, y));
    EXPECT_EQ(t.s.image.At(160, y), t.s.BlankCell());
  }
}

// In line drawing a step puts the line character into the cell it enters, 0xC4 across and 0xB3
// down. A step held at the edge enters no cell, so the image stays equal to the copy in drawn.
TEST_F(LargeImage, LineDrawingCrossesColumn80AndStopsAtTheImagesEdges) {
  t.s.image = ImageBuffer(160, 5000, t.s.BlankCell());
  e.LineDrawMode = true;
  MoveCursorTo(t.s, 79, 5);
  Keys({Right, Right});
  EXPECT_EQ(t.s.image.At(80, 5).Char, 0xC4);
  EXPECT_EQ(t.s.image.At(81, 5).Char, 0xC4);

  MoveCursorTo(t.s, 159, 5);
  Keys({Right});
  EXPECT_EQ(t.s.image.At(160, 5).Char, 0xC4);
  MoveCursorTo(t.s, 10, 4999);
  Keys({Down});
  EXPECT_EQ(t.s.image.At(10, 5000).Char, 0xB3);
  const ImageBuffer drawn = t.s.image;
  MoveCursorTo(t.s, 160, 5);
  Keys({Right});
  MoveCursorTo(t.s, 10, 5000);
  Keys({Down});
  EXPECT_EQ(t.s.image, drawn);
  ExpectCursor(10, 5000);
}

TEST_F(LargeImage, AnImageSmallerThanTheScreenShowsBlankPastItAndHoldsTheCursor) {
  UseImage(40, 5);
  ExpectView(1, 1);
  Keys({End, key::CtrlPgDn});
  ExpectCursor(40, 5);
  // Each of these would leave the image: Tab's next stop after 40 is 48, which is cut back to 40.
  Keys({Right, Down, PgDn, Tab});
  ExpectCursor(40, 5);
  Keys({Char('x'), Char('y')});
  EXPECT_EQ(t.s.image.At(40, 5).Char, 'y');
  EXPECT_EQ(t.s.image.At(39, 5), Pattern(39, 5));
  Keys({Enter});
  ExpectCursor(1, 5);
  ExpectView(1, 1);
}

// The row digits grow with the height, the column takes three past 99 columns; the
// position's gap before the set shrinks so that nothing moves on from there.
TEST(StatusLineOfLargeImages, ThePositionWidensWithTheImage) {
  struct Case {
    int width, height, x, y;
    std::string position;
  };
  // Padding follows the image, not the cursor: at 160 x 10000 the position 1,1 takes three and
  // five places, and a height of 5 still takes three.
  const Case cases[] = {
      {99, 999, 99, 999, "(99,999)"},          {100, 999, 100, 999, "(100,999)"},
      {80, 1000, 80, 1000, "(80,1000)"},       {80, 10000, 80, 10000, "(80,10000)"},
      {160, 10000, 1, 1, "(1  ,1    )"},       {160, 200, 160, 200, "(160,200)"},
      {160, 10000, 160, 10000, "(160,10000)"}, {40, 5, 40, 5, "(40,5  )"},
  };
  const std::string rest =
      "Set:1  1=\xDA 2=\xBF 3=\xC0 4=\xD9 5=\xC4 6=\xB3 7=\xC3 8=\xB4 9=\xC1 10=\xC2 ";
  for (const Case& c : cases) {
    ScriptedSession t;
    t.s.image = ImageBuffer(c.width, c.height);
    MoveCursorTo(t.s, c.x, c.y);
    WriteStatusLine(t.s);
    // An 8-character position has a gap of 17, and each further character takes one from it: the
    // 11 of (160,10000) leave 14. The row stays 80 wide, 8 + 7 + 17 + 48.
    const std::string gap(17 - (c.position.size() - 8), ' ');
    EXPECT_EQ(t.Row(25), c.position + "  Color" + gap + rest) << c.position;
    EXPECT_EQ(t.console.WhereX(), 80) << c.position;  // column 80 stays unwritten
    EXPECT_EQ(t.RowTrimmed(24), "") << c.position;    // and nothing scrolled
  }
}

}  // namespace
}  // namespace vantorel::testing
