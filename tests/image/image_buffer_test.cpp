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
// Resizing keeps the palette and font as it keeps the record; they are facts of the image.
TEST(ImageBuffer, ResizeKeepsThePaletteAndFont) {
  ImageBuffer image(4, 4);
  ImagePalette palette;
  palette.Colours[15] = {63, 63, 0};
  image.SetPalette(palette);
  image.SetFont(ImageFont{1, 512, std::vector<uint8_t>(512, 0xF0)});
  const ImageBuffer before = image;
  image.Resize(9, 2, Cell{});
  EXPECT_TRUE(image.SameFacts(before));
  EXPECT_TRUE(image.WideFont());
  EXPECT_EQ(image.Palette()->Rgb(15), 0xFFFF00u);
  image.SetFont(std::nullopt);
  EXPECT_FALSE(image.SameFacts(before));
}

}  // namespace vantorel::testing
