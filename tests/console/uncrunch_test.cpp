/*
 * Decodes short hand-written byte streams onto a screen filled with a marker cell and checks which
 * cells changed and to what. Bytes below 32 act as colours, runs, blink or new lines, or are
 * ignored; the tests fix the meaning of each kind. Later tests cover streams that stop early and
 * drawing that would leave the screen.
 */
#include "console/uncrunch.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace vantorel::testing {
namespace {

// The streams in these tests must not draw this very cell, or CountChanged would take it for
// undrawn.
constexpr ScreenCell kUntouched{'~', 0x42};

struct Drawn {
  std::array<ScreenCell, kScreenCells> cells;
  const ScreenCell& At(int x, int y) const {
    return cells[static_cast<size_t>((y - 1) * 80 + (x - 1))];
  }
  int CountChanged() const {
    int n = 0;
    for (const ScreenCell& c : cells) n += c == kUntouched ? 0 : 1;
    return n;
  }
};

// The destination is a cell index from 0, not a coordinate: 2 * 80 + 9 is column 10 of row 3.
Drawn Draw(std::vector<uint8_t> bytes, int destination = 0) {
  Drawn d;
  d.cells.fill(kUntouched);
  Uncrunch(bytes, d.cells.data(), destination);
  return d;
}

TEST(Uncrunch, EmptyStreamAndIgnoredBytesDrawNothing) {
  EXPECT_EQ(Draw({}).CountChanged(), 0);
  EXPECT_EQ(Draw({28, 29, 30, 31, 24, 24, 5, 17}).CountChanged(), 0);
}

TEST(Uncrunch, ColourCodesSetForegroundBackgroundAndBlink) {
  Drawn white = Draw({15, 16, 'A'});
  EXPECT_EQ(white.At(1, 1), (ScreenCell{'A', 0x0F}));
  EXPECT_EQ(white.CountChanged(), 1);

  EXPECT_EQ(Draw({'A'}).At(1, 1), (ScreenCell{'A', 0x00})) << "black on black before any code";
  // Foreground 1, background 17 - 16 = 1 and blink give 0x01 + 0x10 + 0x80 = 0x91. Byte 27
  // toggles, so a second one takes the blink off again.
  EXPECT_EQ(Draw({1, 17, 27, 'x'}).At(1, 1), (ScreenCell{'x', 0x91}));
  EXPECT_EQ(Draw({1, 17, 27, 27, 'x'}).At(1, 1), (ScreenCell{'x', 0x11}));
  // a background code keeps the foreground and blink, a foreground code the rest
  EXPECT_EQ(Draw({27, 14, 23, 'y', 2, 'z'}).At(2, 1), (ScreenCell{'z', 0xF2}));
}

// The count byte is one less than the number of cells: 25, 4 draws five spaces and 26, 2 draws
// three blocks. With 255 the run has 256 cells, three full rows and 16 more, so column 16 of row 4
// is the last one drawn.
TEST(Uncrunch, RunsDrawTheirCountInTheCurrentColour) {
  Drawn spaces = Draw({20, 25, 4});
  for (int x = 1; x <= 5; ++x) EXPECT_EQ(spaces.At(x, 1), (ScreenCell{' ', 0x40}));
  EXPECT_EQ(spaces.CountChanged(), 5);

  Drawn blocks = Draw({26, 2, 0xDB, 'e'});
  EXPECT_EQ(blocks.At(3, 1).Char, 0xDB);
  EXPECT_EQ(blocks.At(4, 1).Char, 'e');
  EXPECT_EQ(blocks.CountChanged(), 4);

  // 256 cells: past column 80 the run simply goes on in the next rows
  Drawn line = Draw({26, 255, 0xC4});
  EXPECT_EQ(line.CountChanged(), 256);
  EXPECT_EQ(line.At(16, 4).Char, 0xC4);
  EXPECT_EQ(line.At(17, 4), kUntouched);

  // a run's operand is never read as a code
  EXPECT_EQ(Draw({26, 0, 24}).At(1, 1).Char, 24);
}

TEST(Uncrunch, NewLineReturnsToTheStartingColumnOfTheNextRow) {
  // A hundred letters spill into row 2. The new line counts from the row where the line began, so
  // b replaces the first letter of the spill.
  std::vector<uint8_t> bytes(100, 'a');
  bytes.push_back(24);
  bytes.push_back('b');
  EXPECT_EQ(Draw(bytes).At(1, 2).Char, 'b') << "the second row, not the third";

  Drawn offset = Draw({'a', 24, 24, 'b'}, 2 * 80 + 9);
  EXPECT_EQ(offset.At(10, 3).Char, 'a');
  EXPECT_EQ(offset.At(10, 5).Char, 'b');
  EXPECT_EQ(offset.CountChanged(), 2);
}

// The first stream lacks the count, the second the character to repeat; neither run draws
// anything.
TEST(Uncrunch, StreamCutInsideARunDrawsWhatCameBefore) {
  Drawn a = Draw({'A', 25});
  EXPECT_EQ(a.CountChanged(), 1);
  EXPECT_EQ(Draw({'A', 26, 3}).CountChanged(), 1);
}

TEST(Uncrunch, NothingIsDrawnOutsideTheScreen) {
  // Drawing starts at column 75 of the last row, so six of the 21 cells fit. The new line then
  // leads below the screen and y is dropped.
  Drawn edge = Draw({26, 20, 'x', 24, 'y'}, 24 * 80 + 74);
  EXPECT_EQ(edge.CountChanged(), 6);
  EXPECT_EQ(edge.At(80, 25).Char, 'x');

  std::vector<uint8_t> far(30, 24);
  far.push_back('z');
  EXPECT_EQ(Draw(far).CountChanged(), 0);

  std::vector<uint8_t> long_run;
  // Twenty runs of 256 make 5120 cells, far more than the screen holds; the surplus must be
  // dropped, not wrapped or written past the array.
  for (int i = 0; i < 20; ++i) long_run.insert(long_run.end(), {26, 255, 'q'});
  EXPECT_EQ(Draw(long_run).CountChanged(), kScreenCells);

  // The nearest invalid starts on either side: one past the last cell and one before the first.
  EXPECT_EQ(Draw({'a'}, kScreenCells).CountChanged(), 0);
  EXPECT_EQ(Draw({'a'}, -1).CountChanged(), 0);
}

}  // namespace
}  // namespace vantorel::testing
