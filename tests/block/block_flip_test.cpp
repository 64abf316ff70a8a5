#include "block/block_flip.h"

#include "block/block_fixture.h"

namespace vantorel::testing {
namespace {

using BlockFlip = BlockTest;

TEST_F(BlockFlip, TheMenuShowsItsMoreEntriesOnTheStatusLineWhileAsked) {
  Mark(3, 3, 5, 4);
  RunUntilWaiting();
  EXPECT_EQ(t.RowTrimmed(25), "(5 ,4  )  More: X Flip  R Replace Colour");
  EXPECT_EQ(t.console.At(17, 25).Attr, 0x0B);  // X in light cyan
  Mark(3, 3, 5, 4);
  t.keys.Type(Char('x'));
  RunUntilWaiting();
  EXPECT_EQ(t.RowTrimmed(24), "H)orizontal V)ertical");
  EXPECT_EQ(t.RowTrimmed(25), "");  // the main loop writes the status line again
}

TEST_F(BlockFlip, HorizontalAndVertical) {
  Put(3, 3, "(\xDA\xC4");
  Put(3, 4, "/\xB3\xDF");
  Mark(3, 3, 5, 4);
  t.keys.Type({Char('X'), Char('h')});
  Run();
  EXPECT_EQ(Text(3, 1, 6), "  \xC4\xBF) ");
  EXPECT_EQ(Text(4, 1, 6), "  \xDF\xB3\\ ");
  EXPECT_TRUE(t.s.state.Modified);
  PlaceCursor(3, 3, 1);
  t.keys.Type(MarkKeys(3, 3, 5, 4));
  t.keys.Type({Char('x'), Char('V')});
  Run();
  EXPECT_EQ(Text(3, 1, 6), "  \xDC\xB3/ ");
  EXPECT_EQ(Text(4, 1, 6), "  \xC4\xD9) ");
}

TEST_F(BlockFlip, EscLeavesTheBlock) {
  Put(3, 3, "ab");
  Mark(3, 3, 4, 3);
  t.keys.Type({Char('x'), Esc});
  Run();
  EXPECT_EQ(Text(3, 3, 4), "ab");
  EXPECT_FALSE(t.s.state.Modified);
}

}  // namespace
}  // namespace vantorel::testing
