#include "block/replace_colour.h"

#include "block/block_fixture.h"

namespace vantorel::testing {
namespace {

TEST(ReplaceColour, ForegroundOrBackgroundInsideTheBlock) {
  ImageBuffer image(4, 2, Cell{'a', 0x14});
  image.At(2, 1).Attr = 0x94;  // blinking
  image.At(3, 1).Attr = 0x41;
  ReplaceColour(image, BlockRect{1, 1, 3, 1}, true, 4, 12);
  EXPECT_EQ(image.At(1, 1), (Cell{'a', 0x1C}));
  EXPECT_EQ(image.At(2, 1), (Cell{'a', 0x9C}));
  EXPECT_EQ(image.At(3, 1), (Cell{'a', 0x41}));  // its background is 4, not its foreground
  EXPECT_EQ(image.At(4, 1).Attr, 0x14);          // outside the block
  EXPECT_EQ(image.At(1, 2).Attr, 0x14);
  ReplaceColour(image, BlockRect{1, 1, 4, 2}, false, 1, 6);
  EXPECT_EQ(image.At(1, 1).Attr, 0x6C);
  EXPECT_EQ(image.At(2, 1).Attr, 0xEC);  // blink stays
  EXPECT_EQ(image.At(3, 1).Attr, 0x41);
  // In iCE mode bit 7 belongs to the background: 9 is not 1.
  image.SetIce(true);
  image.At(1, 2).Attr = 0x94;
  ReplaceColour(image, BlockRect{1, 2, 4, 2}, false, 9, 2);
  EXPECT_EQ(image.At(1, 2).Attr, 0x24);
  EXPECT_EQ(image.At(2, 2).Attr, 0x64);
}

using ReplaceColourInBlock = BlockTest;

TEST_F(ReplaceColourInBlock, TheQuestionThenTwoColoursFromThePicker) {
  Put(3, 3, "abc", 0x17);
  Put(6, 3, "d", 0x17);
  Mark(3, 3, 5, 3);
  t.keys.Type(Char('r'));
  RunUntilWaiting();
  EXPECT_EQ(t.RowTrimmed(24), "F)oreground B)ackground");
  // Foreground 7 becomes 14: each pick answers both of the picker's questions.
  Mark(3, 3, 5, 3);
  t.keys.Type({Char('r'), Char('f'), Char('7'), Enter, Enter, Char('1'), Char('4'), Enter, Enter});
  Run();
  EXPECT_EQ(t.s.image.At(3, 3).Attr, 0x1E);
  EXPECT_EQ(t.s.image.At(5, 3).Attr, 0x1E);
  EXPECT_EQ(t.s.image.At(6, 3).Attr, 0x17);
  EXPECT_TRUE(t.s.state.Modified);
  // Background 1 becomes 4, from the pickers' background answers.
  PlaceCursor(3, 3, 1);
  t.keys.Type(MarkKeys(3, 3, 5, 3));
  t.keys.Type({Char('R'), Char('b'), Enter, Char('1'), Enter, Enter, Char('4'), Enter});
  Run();
  EXPECT_EQ(t.s.image.At(4, 3).Attr, 0x4E);
  EXPECT_EQ(t.s.image.At(6, 3).Attr, 0x17);
}

}  // namespace
}  // namespace vantorel::testing
