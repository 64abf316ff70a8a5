#include "editor/box_rectangle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vantorel {
namespace {

ImageBuffer Picture(const std::vector<std::string>& rows) {
  ImageBuffer image(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
  for (int y = 1; y <= image.Height(); ++y) {
    for (int x = 1; x <= image.Width(); ++x)
      image.At(x, y) = Cell{static_cast<uint8_t>(rows[y - 1][x - 1]), 0x0A};
  }
  return image;
}

std::vector<std::string> Rows(const ImageBuffer& image) {
  std::vector<std::string> rows;
  for (int y = 1; y <= image.Height(); ++y) {
    std::string row;
    for (int x = 1; x <= image.Width(); ++x) row += static_cast<char>(image.At(x, y).Char);
    rows.push_back(row);
  }
  return rows;
}

TEST(BoxRectangle, BordersAndJoins) {
  struct Case {
    const char* name;
    std::vector<std::string> before;
    Point a, b;
    int style;
    std::vector<std::string> after;
  };
  const Case cases[] = {
      {"single lines",
       {"     ", "     ", "     "},
       {1, 1},
       {4, 3},
       1,
       {"\xDA\xC4\xC4\xBF ", "\xB3  \xB3 ", "\xC0\xC4\xC4\xD9 "}},
      {"double lines, corners in any order",
       {"    ", "    ", "    "},
       {4, 3},
       {1, 1},
       2,
       {"\xC9\xCD\xCD\xBB", "\xBA  \xBA", "\xC8\xCD\xCD\xBC"}},
      {"a line crossing the border joins it in crosses",
       {"       ", "\xC4\xC4\xC4\xC4\xC4\xC4\xC4", "       "},
       {2, 1},
       {5, 3},
       1,
       {" \xDA\xC4\xC4\xBF  ", "\xC4\xC5\xC4\xC4\xC5\xC4\xC4", " \xC0\xC4\xC4\xD9  "}},
      {"a line that ends at the border gives a tee",
       {"  \xB3  ", "  \xB3  ", "     ", "     "},
       {1, 3},
       {5, 4},
       1,
       {"  \xB3  ", "  \xB3  ", "\xDA\xC4\xC1\xC4\xBF", "\xC0\xC4\xC4\xC4\xD9"}},
      {"a double line meeting a single border keeps its strokes",
       {"    ", "\xCD   ", "    "},
       {2, 1},
       {4, 3},
       1,
       {" \xDA\xC4\xBF", "\xCD\xB5 \xB3", " \xC0\xC4\xD9"}},
      {"a line beside the border, parallel to it, stays apart",
       {"\xB3   ", "\xB3   ", "\xB3   "},
       {2, 1},
       {4, 3},
       1,
       {"\xB3\xDA\xC4\xBF", "\xB3\xB3 \xB3", "\xB3\xC0\xC4\xD9"}},
      {"a one-row rectangle is a straight line", {"    "}, {1, 1}, {4, 1}, 1, {"\xC4\xC4\xC4\xC4"}},
      {"a one-cell rectangle too", {"  "}, {1, 1}, {1, 1}, 1, {"\xC4 "}},
  };
  for (const Case& c : cases) {
    ImageBuffer image = Picture(c.before);
    DrawBoxRectangle(image, c.a, c.b, c.style, 0x1E);
    EXPECT_EQ(Rows(image), c.after) << c.name;
  }
}

TEST(BoxRectangle, TheBorderIsInTheGivenColourAndTheInsideStays) {
  ImageBuffer image = Picture({"xxx", "xxx", "xxx"});
  DrawBoxRectangle(image, {1, 1}, {3, 3}, 1, 0x1E);
  EXPECT_EQ(image.At(1, 1).Attr, 0x1E);
  EXPECT_EQ(image.At(2, 2), (Cell{'x', 0x0A}));
}

}  // namespace
}  // namespace vantorel
