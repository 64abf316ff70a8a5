#include "block/block_ops.h"

#include <cstring>

#include "block/block_align.h"
#include "block/block_fixture.h"
#include "editor/view.h"

namespace vantorel::testing {
namespace {

using BlockOps = BlockTest;

// One fill command and its effect on a cell inside the block; cells outside must still equal
// before.
struct FillCase {
  const char* name;
  char menuKey;
  uint8_t fillChar;  // 0: no character prompt
  uint8_t currentAttr;
  Cell before;
  Cell after;
};

// An attribute has the foreground in its low hex digit and the background in its high one. Fore
// takes the E of 0x0E, turning 0x97 into 0x9E; Back takes the 4 of 0x4E, giving 0x47, so the top
// bit of the old attribute is replaced too.
const FillCase kFillCases[] = {
    {"Attribute", 'a', 0, 0x1E, {'x', 0x97}, {'x', 0x1E}},
    {"Fore", 'F', 0, 0x0E, {'x', 0x97}, {'x', 0x9E}},
    {"Back", 'k', 0, 0x4E, {'x', 0x97}, {'x', 0x47}},
    {"Character", 'c', 0xB1, 0x4E, {'x', 0x97}, {0xB1, 0x97}},
    {"Both", 'B', 0xB1, 0x4E, {'x', 0x97}, {0xB1, 0x4E}},
    {"CtrlCharacter", 'C', 1, 0x4E, {'x', 0x97}, {1, 0x97}},
    // 0xE0 reaches the prompt as an extended key with scan code 0.
    {"CharacterE0", 'C', 0xE0, 0x4E, {'x', 0x97}, {0xE0, 0x97}},
};

TEST_F(BlockOps, EveryFillChangesEveryCellOfTheBlockAndNothingElse) {
  for (const FillCase& c : kFillCases) {
    SCOPED_TRACE(c.name);
    ClearImage(t.s);
    // The written area is wider than the block by a column on each side and a row below, so a fill
    // that runs over an edge shows up.
    for (int y = 3; y <= 5; ++y) {
      for (int x = 2; x <= 6; ++x) t.s.image.At(x, y) = c.before;
    }
    t.s.state.CurrentAttr = c.currentAttr;
    Mark(3, 3, 5, 4);
    // Up and z choose nothing in the fill menu, and the case's own key must still work after them.
    // The table mixes upper and lower case because both are accepted.
    t.keys.Type({Char('f'), Up, Char('z'), Char(c.menuKey)});
    if (c.fillChar) {
      // Backspace, Tab, Enter and extended keys are passed over at the character prompt.
      t.keys.Type({Backspace, Tab, Enter, Left, MakeKey(0, c.fillChar)});
    }
    Run();
    for (int y = 3; y <= 5; ++y) {
      for (int x = 2; x <= 6; ++x) {
        const bool inside = x >= 3 && x <= 5 && y <= 4;
        EXPECT_EQ(t.s.image.At(x, y), inside ? c.after : c.before) << x << "," << y;
      }
    }
    EXPECT_TRUE(t.s.state.Modified);
    EXPECT_EQ(t.RowTrimmed(24), "");
  }
}

// F1..F10 fill with the current set's characters, and the set keys change it meanwhile.
TEST_F(BlockOps, TheFillPromptTakesTheCharacterSets) {
  struct Case {
    std::vector<KeyCode> keys;
    uint8_t fillChar;
    int set;
  };
  const Case cases[] = {
      {{F(5)}, 0xC4, 1},
      {{Alt('2'), F(5)}, 0xCD, 2},
      {{Alt('2'), Alt('.'), F(1)}, 0xD5, 3},
      {{key::CtrlF(5), F(10)}, 0x9A, 15},
  };
  for (const Case& c : cases) {
    ClearImage(t.s);
    t.s.state.CharSet = 1;
    Mark(3, 3, 4, 3);
    t.keys.Type({Char('f'), Char('c')});
    t.keys.Type(c.keys);
    Run();
    EXPECT_EQ(t.s.image.At(3, 3).Char, c.fillChar) << int(c.fillChar);
    EXPECT_EQ(t.s.image.At(4, 3).Char, c.fillChar) << int(c.fillChar);
    EXPECT_EQ(t.s.state.CharSet, c.set);
  }
}

TEST_F(BlockOps, FillCharacterPromptShowsAndEscChangesNothing) {
  Put(3, 3, "AB", 0x17);
  const ImageBuffer before = t.s.image;
  Mark(3, 3, 4, 3);
  t.keys.Type({Char('F'), Char('B')});
  RunUntilWaiting();
  EXPECT_EQ(t.RowTrimmed(24), "Please Type Fill Character to Use :");

  // The first run stopped at the prompt, so the block is marked again and the whole command is
  // typed anew, this time ending in Esc.
  Mark(3, 3, 4, 3);
  t.keys.Type({Char('F'), Char('B'), Esc});
  Run();
  EXPECT_EQ(t.s.image, before);
  EXPECT_FALSE(t.s.state.Modified);
  EXPECT_EQ(t.RowTrimmed(24), "");
}

TEST_F(BlockOps, EscAtTheFillMenuChangesNothing) {
  Put(3, 3, "AB", 0x17);
  const ImageBuffer before = t.s.image;
  Mark(3, 3, 4, 3);
  t.keys.Type({Char('F'), Esc});
  Run();
  EXPECT_EQ(t.s.image, before);
  EXPECT_FALSE(t.s.state.Modified);
}

struct AlignCase {
  const char* name;
  Align align;
  int x1, x2;
  const char* before;  // columns 1..10
  const char* after;
};

const AlignCase kAlignCases[] = {
    {"center two in ten", Align::Center, 1, 10, "AB        ", "    AB    "},
    {"center three in ten", Align::Center, 1, 10, "ABC       ", "   ABC    "},
    {"center two in nine", Align::Center, 1, 9, "AB        ", "    AB    "},
    {"center moving left", Align::Center, 1, 10, "       A B", "   A B    "},
    {"center already centred", Align::Center, 1, 10, "    AB    ", "    AB    "},
    {"left", Align::Left, 2, 9, "x   A B   ", "xA B      "},
    {"right", Align::Right, 1, 6, "AB C  ", "  AB C"},
    {"right inside", Align::Right, 2, 6, "xA B  ", "x  A B"},
    {"right already at the edge", Align::Right, 1, 6, " AB  C", " AB  C"},
    {"left already at the edge", Align::Left, 1, 6, "A  B  ", "A  B  "},
    {"only spaces", Align::Center, 1, 10, "          ", "          "},
    {"full with inner spaces", Align::Left, 1, 5, "A B C", "A B C"},
    {"full with inner spaces", Align::Center, 1, 5, "A B C", "A B C"},
};

TEST_F(BlockOps, AlignBlockRowTable) {
  for (const AlignCase& c : kAlignCases) {
    SCOPED_TRACE(c.name);
    ClearImage(t.s);
    Put(1, 7, c.before);
    AlignBlockRow(t.s, 7, c.align, c.x1, c.x2);
    EXPECT_EQ(Text(7, 1, 10), std::string(c.after) + std::string(10 - strlen(c.after), ' '));
  }
}

TEST_F(BlockOps, AlignMovesAttributesWithTheTextAndBlanksWithTheDefault) {
  t.s.config.DefaultAttr = 0x02;
  Put(1, 1, "  AB  ", 0x17);
  t.s.image.At(4, 1).Attr = 0x4E;
  AlignBlockRow(t.s, 1, Align::Left, 1, 6);
  EXPECT_EQ(Text(1, 1, 6), "AB    ");
  EXPECT_EQ(t.s.image.At(1, 1).Attr, 0x17);
  EXPECT_EQ(t.s.image.At(2, 1).Attr, 0x4E);
  for (int x = 3; x <= 6; ++x) EXPECT_EQ(t.s.image.At(x, 1), (Cell{' ', 0x02})) << x;

  // Centring blanks only the vacated cells; the spaces it does not cross keep their look.
  Put(1, 2, "AB        ", 0x17);
  AlignBlockRow(t.s, 2, Align::Center, 1, 10);
  EXPECT_EQ(t.s.image.At(1, 2), (Cell{' ', 0x02}));
  EXPECT_EQ(t.s.image.At(5, 2), (Cell{'A', 0x17}));
  EXPECT_EQ(t.s.image.At(8, 2), (Cell{' ', 0x17}));
}

TEST_F(BlockOps, TextMenuAlignsEveryRowOfTheBlock) {
  Put(5, 2, "AB");
  Put(5, 3, "ABC");
  Put(5, 4, "X");  // outside the block's rows
  Mark(5, 2, 14, 3);
  t.keys.Type({Char('t'), Down, Char('c')});
  Run();
  EXPECT_EQ(Text(2, 5, 14), "    AB    ");
  EXPECT_EQ(Text(3, 5, 14), "   ABC    ");
  EXPECT_EQ(Text(4, 5, 6), "X ");
  EXPECT_TRUE(t.s.state.Modified);

  // The alignment above set the flag, so it has to be cleared before the Esc run can show that it
  // stays false.
  t.s.state.Modified = false;
  Mark(5, 2, 14, 3);
  t.keys.Type({Char('T'), Esc});
  Run();
  EXPECT_EQ(Text(2, 5, 14), "    AB    ");
  EXPECT_FALSE(t.s.state.Modified);
}

TEST_F(BlockOps, DeleteClosesTheGapInTheBlocksRowsOnly) {
  FillPattern(8);
  const ImageBuffer before = t.s.image;
  Mark(10, 5, 19, 6);
  t.keys.Type(Char('D'));
  Run();
  for (int y : {5, 6}) {
    // The block is ten columns wide, so column 10 receives old column 20 and column 70 receives
    // old column 80; nothing is left to pull into 71..80.
    for (int x = 10; x <= 70; ++x) EXPECT_EQ(t.s.image.At(x, y), before.At(x + 10, y)) << x;
    for (int x = 71; x <= 80; ++x) EXPECT_EQ(t.s.image.At(x, y), t.s.BlankCell()) << x;
    for (int x = 1; x <= 9; ++x) EXPECT_EQ(t.s.image.At(x, y), before.At(x, y)) << x;
  }
  for (int x = 1; x <= 80; ++x) {
    EXPECT_EQ(t.s.image.At(x, 4), before.At(x, 4));
    EXPECT_EQ(t.s.image.At(x, 7), before.At(x, 7));
  }
  EXPECT_TRUE(t.s.state.Modified);
}

TEST_F(BlockOps, DeleteEndingAtColumn80OnlyBlanks) {
  FillPattern(3);
  const ImageBuffer before = t.s.image;
  DeleteBlock(t.s, BlockRect{71, 2, 80, 2});
  for (int x = 1; x <= 70; ++x) EXPECT_EQ(t.s.image.At(x, 2), before.At(x, 2));
  for (int x = 71; x <= 80; ++x) EXPECT_EQ(t.s.image.At(x, 2), t.s.BlankCell());
}

TEST_F(BlockOps, EraseOfTheWholeWidthBlanksTheRows) {
  FillPattern(5);
  const ImageBuffer before = t.s.image;
  // Set after the pattern is in place, so 0x1F in the erased cells can only come from the default
  // at the time of the erase.
  t.s.config.DefaultAttr = 0x1F;
  Mark(1, 2, 80, 3);
  t.keys.Type(Char('e'));
  Run();
  for (int x = 1; x <= 80; ++x) {
    EXPECT_EQ(t.s.image.At(x, 2), (Cell{' ', 0x1F}));
    EXPECT_EQ(t.s.image.At(x, 3), (Cell{' ', 0x1F}));
    EXPECT_EQ(t.s.image.At(x, 4), before.At(x, 4));
  }
  EXPECT_TRUE(t.s.state.Modified);
  // The cursor stays at the block's lower-right corner.
  EXPECT_EQ(t.s.state.CursorX, 80);
  EXPECT_EQ(t.s.state.CursorY, 3);
}

}  // namespace
}  // namespace vantorel::testing
