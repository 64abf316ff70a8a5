#include "image/image_buffer.h"

#include <gtest/gtest.h>

namespace vantorel::testing {
namespace {

TEST(IsBlankCell, OnlyASpaceOnBlackWithoutBlinkIsBlank) {
  EXPECT_TRUE(IsBlankCell(Cell{' ', 0x0F}));
  EXPECT_TRUE(IsBlankCell(Cell{' ', 0x00}));
  EXPECT_FALSE(IsBlankCell(Cell{' ', 0x87}));  // blink on a space
  EXPECT_FALSE(IsBlankCell(Cell{' ', 0x10}));
  EXPECT_FALSE(IsBlankCell(Cell{0x00, 0x00}));
}

// Two bytes a cell and nothing more: the largest image, 1,000 x 10,000, takes 20 MB.
TEST(ImageBuffer, TheLargestImageTakesTwoBytesACell) {
  const ImageBuffer largest(kMaxImageCols, kMaxImageRows);
  EXPECT_EQ(largest.Bytes(), 20'000'000u);
}

}  // namespace
}  // namespace vantorel::testing
