#include "block/block_fixture.h"

namespace vantorel::testing {
namespace {

using BlockPlace = BlockTest;

std::vector<KeyCode> Repeat(KeyCode key, int times) { return std::vector<KeyCode>(times, key); }

TEST_F(BlockPlace, CopyStampsTheBlockAndKeepsTheSource) {
  FillPattern(3);
  const ImageBuffer before = t.s.image;
  Mark(1, 1, 10, 2);
  t.keys.Type({Char('c'), Enter});
  t.keys.Type(Repeat(Right, 5));
  t.keys.Type(Enter);
  Run();
  for (int y = 1; y <= 2; ++y) {
    for (int x = 1; x <= 5; ++x) EXPECT_EQ(t.s.image.At(x, y), before.At(x, y));
    for (int x = 6; x <= 15; ++x) EXPECT_EQ(t.s.image.At(x, y), before.At(x - 5, y));
    for (int x = 16; x <= 80; ++x) EXPECT_EQ(t.s.image.At(x, y), before.At(x, y));
  }
  EXPECT_EQ(Text(3), Text(3, 1, 80));
  EXPECT_TRUE(t.s.state.Modified);
  EXPECT_EQ(t.s.state.CursorX, 6);
  EXPECT_EQ(t.s.state.CursorY, 1);
  EXPECT_EQ(t.s.state.ScreenCol, 6);
  EXPECT_EQ(t.RowTrimmed(24), "");
}

TEST_F(BlockPlace, MoveLeavesBlankCellsBehind) {
  FillPattern(3);
  const ImageBuffer before = t.s.image;
  Mark(1, 1, 10, 2);
  t.keys.Type({Char('M'), Enter});
  t.keys.Type(Repeat(Right, 5));
  t.keys.Type(Enter);
  Run();
  for (int y = 1; y <= 2; ++y) {
    for (int x = 1; x <= 5; ++x) EXPECT_EQ(t.s.image.At(x, y), t.s.BlankCell());
    for (int x = 6; x <= 15; ++x) EXPECT_EQ(t.s.image.At(x, y), before.At(x - 5, y));
  }
  EXPECT_TRUE(t.s.state.Modified);
}

TEST_F(BlockPlace, EscUndoesTheMoveAndEveryStamp) {
  FillPattern(3);
  const ImageBuffer before = t.s.image;
  Mark(1, 1, 10, 2);
  t.keys.Type({Char('m'), Enter});
  t.keys.Type(Repeat(Right, 3));
  t.keys.Type(Char('s'));
  t.keys.Type(Repeat(Right, 3));
  t.keys.Type({Char('S'), Esc});
  Run();
  EXPECT_EQ(t.s.image, before);
  EXPECT_FALSE(t.s.state.Modified);
  EXPECT_EQ(t.s.state.CursorX, 7);  // where the floating block was
}

TEST_F(BlockPlace, StampsCopyTheBlockAsItWasWhenBlockModeBegan) {
  FillPattern(6);
  const ImageBuffer before = t.s.image;
  Mark(1, 1, 4, 3);
  t.keys.Type({Char('C'), Enter, Char('S'), Down, Down, Enter});
  Run();
  // The second stamp overlaps the first; it still copies the original rows 1..3.
  for (int y = 1; y <= 2; ++y) {
    for (int x = 1; x <= 4; ++x) EXPECT_EQ(t.s.image.At(x, y), before.At(x, y));
  }
  for (int y = 3; y <= 5; ++y) {
    for (int x = 1; x <= 4; ++x) EXPECT_EQ(t.s.image.At(x, y), before.At(x, y - 2));
  }
  EXPECT_EQ(t.s.image.At(5, 3), before.At(5, 3));

  // A Move one row down copies the original cells, not the blanks the Move left.
  t.s.image = before;
  Mark(1, 1, 4, 3);
  t.keys.Type({Char('M'), Enter, Down, Enter});
  Run();
  for (int x = 1; x <= 4; ++x) {
    EXPECT_EQ(t.s.image.At(x, 1), t.s.BlankCell());
    for (int y = 2; y <= 4; ++y) EXPECT_EQ(t.s.image.At(x, y), before.At(x, y - 1));
  }
}

TEST_F(BlockPlace, TheBlockStaysInsideTheImage) {
  // Full width: Left and Right do nothing. End puts a 10-wide block's left edge on 71.
  Mark(1, 1, 80, 2);
  t.keys.Type({Char('c'), Enter, Right, Left, End, Home});
  RunUntilWaiting();
  EXPECT_EQ(t.s.state.CursorX, 1);

  Mark(3, 1, 12, 2);
  t.keys.Type({Char('c'), Enter, End, Right});
  RunUntilWaiting();
  EXPECT_EQ(t.s.state.CursorX, 71);
  EXPECT_EQ(t.Row(25).substr(0, 8), "(71,1  )");

  // A block reaching row 200: Down and PgDn do nothing.
  PlaceCursor(1, 190, 178);
  t.keys.Type(MarkKeys(1, 190, 3, 200));
  t.keys.Type({Char('c'), Enter, Down, PgDn, Up});
  RunUntilWaiting();
  EXPECT_EQ(t.s.state.CursorY, 189);
  EXPECT_EQ(t.s.state.TopLine, 178);
  EXPECT_EQ(t.s.state.ScreenRow, 12);
}

TEST_F(BlockPlace, FloatingBlockCoversTheImageAndLeavesTheTruthBehind) {
  FillPattern(10);
  Mark(3, 3, 5, 4);
  t.keys.Type({Char('m'), Enter, Right, Char('s'), Right, Right, Right});
  RunUntilWaiting();
  EXPECT_EQ(t.RowTrimmed(24), "Move Block - Arrow Keys to Move :  Stamp  [ENTER] [ESC]");
  // The image holds the blanked source and the stamp at column 4; the floating block is
  // on columns 7..9 in swapped colours, and everything else shows as it is.
  for (int row = 1; row <= 23; ++row) {
    for (int x = 1; x <= 80; ++x) {
      const bool floating = x >= 7 && x <= 9 && row >= 3 && row <= 4;
      ScreenCell expected{t.s.image.At(x, row).Char, t.s.image.At(x, row).Attr};
      if (floating) {
        Cell from = t.s.image.At(x - 3, row);  // the stamp at 4..6 holds the block
        expected = ScreenCell{from.Char, Swapped(from.Attr)};
      }
      ASSERT_EQ(t.console.At(x, row), expected) << x << "," << row;
    }
  }
  EXPECT_EQ(t.s.image.At(3, 3), t.s.BlankCell());
}

TEST_F(BlockPlace, TheViewScrollsToKeepTheBottomEdgeOnScreen) {
  FillPattern(40);
  PlaceCursor(1, 20, 1);
  t.keys.Type(MarkKeys(1, 20, 4, 23));
  t.keys.Type({Char('c'), Enter, Down, Down});
  RunUntilWaiting();
  // The bottom edge was on screen row 23: the view moves, the block keeps its screen rows.
  EXPECT_EQ(t.s.state.TopLine, 3);
  EXPECT_EQ(t.s.state.CursorY, 22);
  EXPECT_EQ(t.s.state.ScreenRow, 20);
  Highlight h = Highlighted();
  EXPECT_EQ(h.Count, 4 * 4);
  EXPECT_EQ(h.Bounds, (BlockRect{1, 22, 4, 25}));
  // Screen row 20 shows image row 22 covered by the block's top row, image row 20.
  EXPECT_EQ(t.console.At(1, 20).Char, t.s.image.At(1, 20).Char);
  EXPECT_EQ(t.console.At(1, 20).Attr, Swapped(t.s.image.At(1, 20).Attr));
  EXPECT_EQ(t.console.At(6, 1).Attr, t.s.image.At(6, 3).Attr);
}

TEST_F(BlockPlace, ABlockWhoseTopRowScrolledAwayBringsItBack) {
  FillPattern(60);
  PlaceCursor(1, 30, 30);
  t.keys.Type({Space, Right, PgDn});
  t.keys.Type(Repeat(Up, 18));
  t.keys.Type(Space);
  t.keys.Type({Char('c'), Enter});
  RunUntilWaiting();
  EXPECT_EQ(t.s.lastBlock, (BlockRect{1, 30, 2, 35}));
  EXPECT_EQ(t.s.state.TopLine, 30);
  EXPECT_EQ(t.s.state.ScreenRow, 1);
  EXPECT_EQ(t.s.state.CursorY, 30);
  Highlight h = Highlighted();
  EXPECT_EQ(h.Count, 2 * 6);
  EXPECT_EQ(h.Bounds, (BlockRect{1, 30, 2, 35}));
}

}  // namespace
}  // namespace vantorel::testing
