#include "editor/half_block_brush.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/main_loop.h"
#include "editor/half_block.h"
#include "editor/status_line.h"
#include "editor/view_position.h"
#include "support/script.h"

namespace vantorel::testing {
namespace {

// The picture as the artist sees it: one colour per half-cell, rows 1..2*height of halves.
class HalfGrid {
 public:
  HalfGrid(int width, int height, int colour)
      : width_(width), colours_(static_cast<size_t>(width * height * 2), colour) {}
  int& At(int x, int halfRow) {
    return colours_[static_cast<size_t>((halfRow - 1) * width_ + x - 1)];
  }
  Halves Cell(int x, int y) { return {At(x, 2 * y - 1), At(x, 2 * y)}; }

 private:
  int width_;
  std::vector<int> colours_;
};

// Drives the brush by keys while keeping the half-cell model in step: a cursor in half-rows.
struct Brush {
  ScriptedSession& t;
  HalfGrid& grid;
  int x, halfRow;
  int colour;
  bool pen = false;

  void Key(KeyCode key) {
    DispatchKey(t.s, key);
    if (key == Up) --halfRow;
    if (key == Down) ++halfRow;
    if (key == Left) --x;
    if (key == Right) ++x;
    if (key == Tab) pen = !pen;
    if (pen || key == Space) grid.At(x, halfRow) = colour;
  }
  void MoveTo(int toX, int toHalfRow) {
    while (halfRow < toHalfRow) Key(Down);
    while (halfRow > toHalfRow) Key(Up);
    while (x < toX) Key(Right);
    while (x > toX) Key(Left);
  }
};

// A session in the half-block mode, the cursor on the upper half of (x, y), every cell a
// space on `background`.
void StartBrush(ScriptedSession& t, int x, int y, int background) {
  t.s.image.Fill(Cell{' ', static_cast<uint8_t>(background << 4 | 7)});
  DispatchKey(t.s, Alt('K'));
  MoveCursorTo(t.s, x, y);
}

void ExpectCellsMatch(ScriptedSession& t, HalfGrid& grid, int width, int height) {
  for (int y = 1; y <= height; ++y) {
    for (int x = 1; x <= width; ++x) {
      EXPECT_EQ(ReadHalves(t.s.image.At(x, y), false), grid.Cell(x, y)) << x << "," << y;
    }
  }
}

TEST(HalfBlockBrush, PenDownPaintsADiagonalLine) {
  ScriptedSession t;
  StartBrush(t, 10, 5, 0);
  t.s.state.CurrentAttr = 0x0C;
  HalfGrid grid(80, 200, 0);
  Brush brush{t, grid, 10, 9, 12};
  brush.Key(Tab);
  for (int i = 0; i < 12; ++i) {
    brush.Key(Down);
    brush.Key(Right);
  }
  brush.Key(Tab);
  brush.Key(Down);  // the pen is lifted: nothing more is painted
  ExpectCellsMatch(t, grid, 80, 200);
  // The line's first cells: both halves, then ▄ under an unpainted upper half, then ▀.
  EXPECT_EQ(t.s.image.At(10, 5), (Cell{kFullBlock, 0x0C}));
  EXPECT_EQ(t.s.image.At(11, 5), (Cell{kLowerHalfBlock, 0x0C}));
  EXPECT_EQ(t.s.image.At(11, 6), (Cell{kUpperHalfBlock, 0x0C}));
  EXPECT_TRUE(t.s.state.Modified);
}

// Rows of pen strokes fill a circle of bright yellow on blue; cells where the circle's edge
// crosses a row show ▀ or ▄ with blue below or above.
TEST(HalfBlockBrush, PenStrokesFillACircle) {
  ScriptedSession t;
  StartBrush(t, 1, 1, 1);
  t.s.state.CurrentAttr = 0x0E;
  HalfGrid grid(80, 200, 1);
  Brush brush{t, grid, 1, 1, 14};
  const int cx = 20, cy = 16, r = 8;
  for (int dy = -r; dy <= r; ++dy) {
    int dx = 0;
    while ((dx + 1) * (dx + 1) + dy * dy <= r * r) ++dx;
    brush.MoveTo(cx - dx, cy + dy);
    brush.Key(Tab);
    brush.MoveTo(cx + dx, cy + dy);
    brush.Key(Tab);
  }
  ExpectCellsMatch(t, grid, 80, 200);
  EXPECT_EQ(t.s.image.At(20, 4), (Cell{kLowerHalfBlock, 0x1E}));  // the top, half-row 8
  EXPECT_EQ(t.s.image.At(20, 12), (Cell{kFullBlock, 0x0E}));      // the bottom, half-row 24
  EXPECT_EQ(t.s.image.At(20, 13), (Cell{' ', 0x17}));
}

TEST(HalfBlockBrush, UpAndDownStepByHalfARowInsideTheImage) {
  ScriptedSession t;
  EditorState& e = t.s.state;
  DispatchKey(t.s, Alt('K'));
  DispatchKey(t.s, Up);
  EXPECT_EQ(e.CursorY, 1);
  EXPECT_EQ(e.CursorHalf, Half::Upper);
  DispatchKey(t.s, Down);
  EXPECT_EQ(e.CursorY, 1);
  EXPECT_EQ(e.CursorHalf, Half::Lower);
  DispatchKey(t.s, Down);
  EXPECT_EQ(e.CursorY, 2);
  EXPECT_EQ(e.CursorHalf, Half::Upper);
  DispatchKey(t.s, Up);
  EXPECT_EQ(e.CursorY, 1);
  EXPECT_EQ(e.CursorHalf, Half::Lower);
  DispatchKey(t.s, key::CtrlPgDn);
  DispatchKey(t.s, Down);
  EXPECT_EQ(e.CursorY, 200);
  EXPECT_EQ(e.CursorHalf, Half::Lower);
  EXPECT_EQ(e.TopLine, 178);
  DispatchKey(t.s, Down);
  EXPECT_EQ(e.CursorY, 200);
  EXPECT_FALSE(e.Modified);
}

TEST(HalfBlockBrush, AltKAgainLeavesTheModeWithThePenLifted) {
  ScriptedSession t;
  EditorState& e = t.s.state;
  DispatchKey(t.s, Alt('K'));
  DispatchKey(t.s, Down);
  DispatchKey(t.s, Tab);
  EXPECT_TRUE(e.PenDown);
  DispatchKey(t.s, Alt('K'));
  EXPECT_FALSE(e.HalfBlockMode);
  EXPECT_FALSE(e.PenDown);
  DispatchKey(t.s, Down);  // a plain cursor step again
  EXPECT_EQ(e.CursorY, 2);
  DispatchKey(t.s, Space);  // types a space
  EXPECT_EQ(e.CursorX, 2);
}

TEST(HalfBlockBrush, SpacePaintsOnlyTheHalfUnderTheCursorAndKeepsTheOther) {
  ScriptedSession t;
  t.s.image.At(3, 2) = Cell{'A', 0x52};  // another character reads as its background, 5
  DispatchKey(t.s, Alt('K'));
  MoveCursorTo(t.s, 3, 2);
  t.s.state.CurrentAttr = 0x0B;
  DispatchKey(t.s, Down);
  DispatchKey(t.s, Space);
  EXPECT_EQ(t.s.image.At(3, 2), (Cell{kLowerHalfBlock, 0x5B}));
  EXPECT_EQ(t.s.state.CursorX, 3);
}

TEST(HalfBlockBrush, AltUTakesTheColourOfTheHalf) {
  ScriptedSession t;
  EditorState& e = t.s.state;
  t.s.image.At(1, 1) = Cell{kUpperHalfBlock, 0x3C};
  e.CurrentAttr = 0x40;
  DispatchKey(t.s, Alt('K'));
  DispatchKey(t.s, Alt('U'));
  EXPECT_EQ(e.CurrentAttr, 0x4C);
  DispatchKey(t.s, Down);
  DispatchKey(t.s, Alt('U'));
  EXPECT_EQ(e.CurrentAttr, 0x43);
}

TEST(HalfBlockBrush, AStrokeIsOneUndoStepAndASpacePaintAnother) {
  ScriptedSession t;
  t.s.undo.Reset(t.s.image);
  const ImageBuffer blank = t.s.image;
  DispatchKey(t.s, Alt('K'));
  DispatchKey(t.s, Space);
  const ImageBuffer dotted = t.s.image;
  for (KeyCode k : {Right, Tab, Down, Down, Right, Right, Down, Tab, Right}) DispatchKey(t.s, k);
  const ImageBuffer stroked = t.s.image;
  DispatchKey(t.s, Tab);  // a second stroke, its own step
  DispatchKey(t.s, Down);
  EXPECT_NE(t.s.image, stroked);

  DispatchKey(t.s, Ctrl('Z'));
  EXPECT_EQ(t.s.image, stroked);
  DispatchKey(t.s, Ctrl('Z'));
  EXPECT_EQ(t.s.image, dotted);
  DispatchKey(t.s, Ctrl('Z'));
  EXPECT_EQ(t.s.image, blank);
  EXPECT_FALSE(t.s.state.Modified);
  DispatchKey(t.s, Ctrl('Y'));
  DispatchKey(t.s, Ctrl('Y'));
  EXPECT_EQ(t.s.image, stroked);
}

TEST(HalfBlockBrush, StatusLineShowsTheModeTheHalfAndThePen) {
  ScriptedSession t;
  EditorState& e = t.s.state;
  e.InsertMode = true;
  DispatchKey(t.s, Alt('K'));
  WriteStatusLine(t.s);
  EXPECT_EQ(t.Row(25).substr(0, 32), "(1 ,1  )\xDF Color  Half  Ins      ");
  DispatchKey(t.s, Down);
  DispatchKey(t.s, Tab);
  WriteStatusLine(t.s);
  EXPECT_EQ(t.Row(25).substr(0, 32), "(1 ,1  )\xDC Color  Half  Pen      ");
  EXPECT_EQ(t.console.At(19, 25).Attr, 0x2F);  // Half in white on green
  DispatchKey(t.s, Alt('K'));
  WriteStatusLine(t.s);
  EXPECT_EQ(t.Row(25).substr(0, 32), "(1 ,1  )  Color        Ins      ");
}

}  // namespace
}  // namespace vantorel::testing
