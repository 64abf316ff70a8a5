#include "editor/fill_tool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/char_sets.h"
#include "editor/half_block.h"
#include "support/script.h"

namespace vantorel::testing {
namespace {

// An 80 x 200 image with a wall of 'x' in column 10 of rows 1..3 and row 4 from column 1 to
// 10: the cursor's region is columns 1..9 of rows 1..3.
struct FillScene {
  ScriptedSession t;
  FillScene() {
    for (int y = 1; y <= 3; ++y) t.s.image.At(10, y) = Cell{'x', 0x07};
    for (int x = 1; x <= 10; ++x) t.s.image.At(x, 4) = Cell{'x', 0x07};
    t.s.state.CurrentAttr = 0x4E;
  }
  void Fill(std::vector<KeyCode> keys) {
    t.keys.Type(keys);
    FillCommand(t.s);
    EXPECT_TRUE(t.keys.Empty());
  }
  // Whether exactly the region holds `inside` and the rest is as it was.
  void ExpectFilled(Cell inside) {
    for (int y = 1; y <= 5; ++y) {
      for (int x = 1; x <= 12; ++x) {
        const bool in = x <= 9 && y <= 3;
        const Cell wall{'x', 0x07};
        const bool isWall = (x == 10 && y <= 4) || (y == 4 && x <= 10);
        const Cell expected = in ? inside : isWall ? wall : t.s.BlankCell();
        ASSERT_EQ(t.s.image.At(x, y), expected) << x << "," << y;
      }
    }
  }
};

struct FillTest : ::testing::Test, FillScene {};

TEST_F(FillTest, TheQuestionAndEachAnswer) {
  t.keys.Type(Char('q'));  // no answer: asked on
  EXPECT_THROW(FillCommand(t.s), ScriptExhausted);
  EXPECT_EQ(t.RowTrimmed(24), "Fill with: C)haracter A)ttribute B)oth (Enter for Both)");
  EXPECT_EQ(t.console.At(12, 24).Attr, 0x0B);  // the C in light cyan

  struct Case {
    const char* name;
    std::vector<KeyCode> keys;
    Cell inside;
  };
  const uint8_t blank = t.s.BlankAttr();
  const Case cases[] = {
      {"character", {Char('c'), Char('#')}, {'#', blank}},
      {"attribute", {Char('A')}, {' ', 0x4E}},
      {"both", {Char('b'), Char('%')}, {'%', 0x4E}},
      {"Enter for both, Enter for the full block", {Enter, Enter}, {0xDB, 0x4E}},
      {"a function key gives the set's character",
       {Char('c'), F(2)},
       {kBuiltInCharSets[0][1], blank}},
  };
  for (const Case& c : cases) {
    FillScene test;
    test.Fill(c.keys);
    test.ExpectFilled(c.inside);
    EXPECT_EQ(test.t.RowTrimmed(24), "") << c.name;
  }
}

TEST_F(FillTest, TheCharacterPrompt) {
  t.keys.Type(Char('c'));
  EXPECT_THROW(FillCommand(t.s), ScriptExhausted);
  EXPECT_EQ(t.RowTrimmed(24), "Character to Fill With (Enter for \xDB) :");
  // Alt-3 chooses set 3 meanwhile, shown on the status line, and F1 takes its character.
  t.keys.Type({Char('b'), Alt('3'), F(1)});
  FillCommand(t.s);
  EXPECT_EQ(t.s.state.CharSet, 3);
  EXPECT_EQ(t.s.image.At(1, 1), (Cell{kBuiltInCharSets[2][0], 0x4E}));
}

TEST_F(FillTest, EscAtEitherQuestionFillsNothing) {
  const ImageBuffer before = t.s.image;
  for (const std::vector<KeyCode>& keys : {std::vector<KeyCode>{Esc}, {Char('c'), Esc}}) {
    Fill(keys);
    EXPECT_EQ(t.s.image, before);
    EXPECT_FALSE(t.s.state.Modified);
    EXPECT_EQ(t.RowTrimmed(24), "");
  }
}

TEST_F(FillTest, AClickOnTheImageChoosesTheCellToFillFrom) {
  t.keys.Click(20, 2);  // right of the wall
  Fill({Char('c'), Char('o')});
  EXPECT_EQ(t.s.state.CursorX, 20);
  EXPECT_EQ(t.s.state.CursorY, 2);
  EXPECT_EQ(t.s.image.At(1, 1).Char, ' ');
  EXPECT_EQ(t.s.image.At(11, 1).Char, 'o');
  EXPECT_EQ(t.s.image.At(1, 200).Char, 'o');  // round the wall's end
}

TEST_F(FillTest, TheHalfBlockBrushFillsHalvesInTheForegroundAskingNothing) {
  // Black halves left of a blue column; the upper half of (1, 1) is blue too.
  t.s.image.Fill(Cell{' ', 0x00});
  for (int y = 1; y <= 200; ++y) t.s.image.At(10, y) = Cell{' ', 0x10};
  t.s.image.At(1, 1) = Cell{kUpperHalfBlock, 0x01};
  t.s.state.HalfBlockMode = true;
  t.s.state.CursorHalf = Half::Lower;
  t.s.state.CurrentAttr = 0x0C;
  FillCommand(t.s);
  EXPECT_EQ(ReadHalves(t.s.image.At(1, 1), false), (Halves{1, 12}));
  EXPECT_EQ(t.s.image.At(9, 200), (Cell{0xDB, 0x0C}));  // composed as the brush does
  EXPECT_EQ(t.s.image.At(10, 1), (Cell{' ', 0x10}));
  EXPECT_EQ(t.s.image.At(11, 1), (Cell{' ', 0x00}));
  EXPECT_TRUE(t.keys.Empty());
}

TEST_F(FillTest, MirrorModeFillsTheMirroredCellsRegionToo) {
  t.s.state.MirrorMode = true;
  t.s.image.At(71, 1) = Cell{'x', 0x07};  // a wall on the right, column 71 mirrors 10
  for (int y = 2; y <= 200; ++y) t.s.image.At(71, y) = Cell{'x', 0x07};
  Fill({Char('c'), Char('#')});
  EXPECT_EQ(t.s.image.At(1, 1).Char, '#');
  EXPECT_EQ(t.s.image.At(80, 1).Char, '#');
  EXPECT_EQ(t.s.image.At(70, 1).Char, ' ');
}

}  // namespace
}  // namespace vantorel::testing
