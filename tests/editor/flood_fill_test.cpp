#include "editor/flood_fill.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/half_block.h"

namespace vantorel {
namespace {

// A picture of rows of characters in attribute 0x07, but where a hex digit of `attrs` gives
// the background.
ImageBuffer Picture(const std::vector<std::string>& rows,
                    const std::vector<std::string>& attrs = {}) {
  ImageBuffer image(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
  for (int y = 1; y <= image.Height(); ++y) {
    for (int x = 1; x <= image.Width(); ++x) {
      uint8_t attr = 0x07;
      if (!attrs.empty() && attrs[y - 1][x - 1] != '.')
        attr = static_cast<uint8_t>(
            std::stoi(std::string(1, attrs[y - 1][x - 1]), nullptr, 16) << 4 | 7);
      image.At(x, y) = Cell{static_cast<uint8_t>(rows[y - 1][x - 1]), attr};
    }
  }
  return image;
}

// The region as rows of '#' (in it) and '.'.
std::vector<std::string> RegionRows(const ImageBuffer& image, int x, int y) {
  const std::vector<uint8_t> in =
      ConnectedRegion(CellLooks(image), image.Width(), (y - 1) * image.Width() + x - 1);
  std::vector<std::string> rows;
  for (int r = 0; r < image.Height(); ++r) {
    std::string row;
    for (int c = 0; c < image.Width(); ++c) row += in[r * image.Width() + c] ? '#' : '.';
    rows.push_back(row);
  }
  return rows;
}

TEST(FloodFill, Regions) {
  struct Case {
    const char* name;
    std::vector<std::string> picture, attrs;
    int x, y;
    std::vector<std::string> region;
  };
  const Case cases[] = {
      {"one cell", {"x"}, {}, 1, 1, {"#"}},
      {"the whole of a blank picture", {"   ", "   "}, {}, 2, 2, {"###", "###"}},
      {"walls stop it; corners do not join",
       {"  x  ", " x x ", "x   x", " x x "},
       {},
       3,
       3,
       {".....", "..#..", ".###.", "..#.."}},
      {"a diagonal gap does not leak", {" x", "x "}, {}, 1, 1, {"#.", ".."}},
      {"the same character in another colour is a wall", {"aaaa"}, {"..1."}, 1, 1, {"##.."}},
      {"a U-shaped region reached round its bend",
       {"     ", " xxx ", " x x ", "   x "},
       {},
       3,
       3,
       {"#####", "#...#", "#.#.#", "###.#"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RegionRows(Picture(c.picture, c.attrs), c.x, c.y), c.region) << c.name;
  }
  // A space shows its background, a full block its foreground: space on 1 and █ in 1 join,
  // a space on 0 does not.
  ImageBuffer image(4, 1);
  image.At(1, 1) = Cell{' ', 0x10};
  image.At(2, 1) = Cell{0xDB, 0x01};
  image.At(3, 1) = Cell{' ', 0x1F};
  image.At(4, 1) = Cell{' ', 0x00};
  EXPECT_EQ(RegionRows(image, 1, 1), std::vector<std::string>{"###."});
}

TEST(FloodFill, FillCellsWithCharacterAttributeOrBoth) {
  const ImageBuffer picture = Picture({"..x..", "..x.."});
  struct Case {
    FillWith what;
    Cell filled, wall;
  };
  const Case cases[] = {
      {FillWith::Character, {'#', 0x07}, {'x', 0x07}},
      {FillWith::Attribute, {'.', 0x4E}, {'x', 0x07}},
      {FillWith::Both, {'#', 0x4E}, {'x', 0x07}},
  };
  for (const Case& c : cases) {
    ImageBuffer image = picture;
    const int seeds[] = {1};
    FillCells(image, 2, seeds, c.what, '#', 0x4E);
    EXPECT_EQ(image.At(1, 1), c.filled);
    EXPECT_EQ(image.At(2, 2), c.filled);
    EXPECT_EQ(image.At(3, 1), c.wall);
    EXPECT_EQ(image.At(4, 1), picture.At(4, 1));  // the other side of the wall
  }
}

TEST(FloodFill, TwoSeedsFillBothRegionsAsThePictureWasBefore) {
  // Filling the left region with 'x' would join it to the wall; the right one is found in
  // the picture as it was, so the wall stays.
  ImageBuffer image = Picture({"..x.."});
  const int seeds[] = {1, 5};
  FillCells(image, 1, seeds, FillWith::Character, 'x', 0x07);
  EXPECT_EQ(image.At(1, 1).Char, 'x');
  EXPECT_EQ(image.At(5, 1).Char, 'x');
  EXPECT_EQ(image.At(4, 1).Char, 'x');
  EXPECT_EQ(image.At(3, 1), (Cell{'x', 0x07}));
}

TEST(FloodFill, HalvesFillAtHalfRowResolution) {
  // Row 1: ▀ in red over blue (upper red, lower blue); row 2: spaces on blue.
  ImageBuffer image(3, 2, Cell{' ', 0x10});
  image.At(2, 1) = Cell{kUpperHalfBlock, 0x14};
  const int seeds[] = {1};
  FillHalves(image, 1, seeds, 2);  // from the lower half of (1, 1), blue, in green
  // Every blue half joins: all but the red upper half of (2, 1).
  EXPECT_EQ(ReadHalves(image.At(1, 1), false), (Halves{2, 2}));
  EXPECT_EQ(ReadHalves(image.At(2, 1), false), (Halves{4, 2}));
  EXPECT_EQ(ReadHalves(image.At(3, 2), false), (Halves{2, 2}));
  EXPECT_EQ(image.At(1, 1), (Cell{' ', 0x20}));  // composed as the brush does
}

TEST(FloodFill, AWholeImageRegionNeedsNoRecursion) {
  // A comb of walls: one region that winds through every row of a 160 x 10,000 image.
  constexpr int kCols = 160;
  ImageBuffer image(kCols, kMaxImageRows);
  for (int y = 2; y <= kMaxImageRows; y += 2) {
    for (int x = 1; x <= kCols; ++x) image.At(x, y) = Cell{'x', 0x07};
    image.At(y % 4 == 0 ? 1 : kCols, y) = Cell{' ', 0x07};
  }
  const int seeds[] = {1};
  FillCells(image, 1, seeds, FillWith::Character, '#', 0x07);
  EXPECT_EQ(image.At(kCols, kMaxImageRows - 1).Char, '#');
  EXPECT_EQ(image.At(2, kMaxImageRows).Char, 'x');
}

}  // namespace
}  // namespace vantorel
