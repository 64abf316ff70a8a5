#include "block/block_fixture.h"
#include "block/block_ops.h"
#include "editor/view_position.h"

namespace vantorel::testing {
namespace {

// Block mode on a 160 x 5000 image, whose right half shows once the cursor goes there.
class BlockWideImage : public BlockTest {
 protected:
  BlockWideImage() { t.s.image = ImageBuffer(160, 5000, t.s.BlankCell()); }
};

TEST_F(BlockWideImage, EndMarksToColumn160AndFillReachesIt) {
  MoveCursorTo(t.s, 150, 3);
  t.keys.Type({Space, End, Down});
  RunUntilWaiting();
  EXPECT_EQ(t.s.state.CursorX, 160);
  EXPECT_EQ(t.s.state.LeftColumn, 81);
  EXPECT_EQ(t.Row(25).substr(0, 10), "(160,4   )");
  // Image columns 150..160 are screen columns 70..80.
  const uint8_t plain = t.s.BlankAttr();
  EXPECT_EQ(t.console.At(69, 3).Attr, plain);
  EXPECT_NE(t.console.At(70, 3).Attr, plain);
  EXPECT_NE(t.console.At(80, 4).Attr, plain);
  EXPECT_EQ(t.console.At(80, 5).Attr, plain);

  // The run above stopped while marking, so the cursor is put back and the block marked again, now
  // closed with a second Space before the fill keys.
  t.s.state.CurrentAttr = 0x4E;
  MoveCursorTo(t.s, 150, 3);
  t.keys.Type({Space, End, Down, Space, Char('f'), Char('a')});
  Run();
  EXPECT_EQ(t.s.lastBlock, (BlockRect{150, 3, 160, 4}));
  for (int y = 2; y <= 5; ++y) {
    for (int x = 149; x <= 160; ++x) {
      const bool inside = x >= 150 && y >= 3 && y <= 4;
      EXPECT_EQ(t.s.image.At(x, y).Attr, inside ? 0x4E : plain) << x << "," << y;
    }
  }
}

TEST_F(BlockWideImage, CopyFloatedWithEndLandsOnTheLastColumns) {
  Put(1, 1, "ABCDEFGHIJ");
  Put(1, 2, "KLMNOPQRST");
  Mark(1, 1, 10, 2);
  t.keys.Type({Char('c'), Enter, End, Enter});
  Run();
  EXPECT_EQ(Text(1, 151, 160), "ABCDEFGHIJ");
  EXPECT_EQ(Text(2, 151, 160), "KLMNOPQRST");
  EXPECT_EQ(Text(1, 1, 10), "ABCDEFGHIJ");
  EXPECT_EQ(Text(1, 141, 150), std::string(10, ' '));
  EXPECT_EQ(t.s.state.CursorX, 151);
  EXPECT_EQ(t.s.state.LeftColumn, 81);
  EXPECT_TRUE(t.s.state.Modified);
}

TEST_F(BlockWideImage, DeleteClosesTheGapUpToColumn160) {
  // The column number serves as the character, so each cell of the row is distinct and a shift by
  // a wrong amount shows.
  for (int x = 1; x <= 160; ++x) t.s.image.At(x, 7) = Cell{static_cast<uint8_t>(x), 0x0F};
  const ImageBuffer before = t.s.image;
  // Column 150 receives old column 160, and the last ten columns become blank.
  DeleteBlock(t.s, BlockRect{100, 7, 109, 7});
  for (int x = 100; x <= 150; ++x) EXPECT_EQ(t.s.image.At(x, 7), before.At(x + 10, 7)) << x;
  for (int x = 151; x <= 160; ++x) EXPECT_EQ(t.s.image.At(x, 7), t.s.BlankCell()) << x;
  EXPECT_EQ(t.s.image.At(99, 7), before.At(99, 7));
}

}  // namespace
}  // namespace vantorel::testing
