#include "image/flip.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pc/char_twins.h"

namespace vantorel {
namespace {

// An image from rows of characters, every cell in attribute 0x10 + its column.
ImageBuffer Picture(const std::vector<std::string>& rows) {
  ImageBuffer image(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
  for (int y = 1; y <= image.Height(); ++y) {
    for (int x = 1; x <= image.Width(); ++x)
      image.At(x, y) =
          Cell{static_cast<uint8_t>(rows[y - 1][x - 1]), static_cast<uint8_t>(0x10 + x)};
  }
  return image;
}

std::string RowText(const ImageBuffer& image, int y) {
  std::string text;
  for (int x = 1; x <= image.Width(); ++x) text += static_cast<char>(image.At(x, y).Char);
  return text;
}

TEST(Flip, HorizontallyReversesTheRowsOfTheRectangleAndTurnsTheirCharacters) {
  ImageBuffer image = Picture({"a(b]c", "\xDA\xC4\xBF..", "xyz<>"});
  FlipHorizontally(image, 2, 1, 4, 2);
  EXPECT_EQ(RowText(image, 1), "a[b)c");
  EXPECT_EQ(RowText(image, 2), "\xDA.\xDA\xC4.");  // columns 2..4 were ─┐.
  EXPECT_EQ(RowText(image, 3), "xyz<>");           // outside the rectangle
  EXPECT_EQ(image.At(2, 1).Attr, 0x14);            // the cells move with their colours
  EXPECT_EQ(image.At(4, 1).Attr, 0x12);
}

TEST(Flip, VerticallyReversesTheRowsAndTurnsTheirCharacters) {
  ImageBuffer image = Picture({"\xDA\xC2\xBF", "\xB3x\xB3", "\xDF\xDC/"});
  FlipVertically(image, 1, 1, 3, 3);
  EXPECT_EQ(RowText(image, 1), "\xDC\xDF\\");
  EXPECT_EQ(RowText(image, 2), "\xB3x\xB3");
  EXPECT_EQ(RowText(image, 3), "\xC0\xC1\xD9");
}

TEST(Flip, EachFlipTwiceGivesTheImageBack) {
  ImageBuffer image(7, 4);
  uint8_t n = 0;
  for (Cell& c : image.Cells())
    c = Cell{n, static_cast<uint8_t>(n * 7)}, n = static_cast<uint8_t>(n + 37);
  const ImageBuffer before = image;
  FlipHorizontally(image, 1, 1, 7, 4);
  EXPECT_NE(image, before);
  FlipHorizontally(image, 1, 1, 7, 4);
  EXPECT_EQ(image, before);
  FlipVertically(image, 2, 2, 5, 4);
  FlipVertically(image, 2, 2, 5, 4);
  EXPECT_EQ(image, before);
  FlipHorizontally(image, 3, 3, 3, 3);  // one cell: its character's twin
  EXPECT_EQ(image.At(3, 3).Char, LeftRightTwin(before.At(3, 3).Char));
}

}  // namespace
}  // namespace vantorel
