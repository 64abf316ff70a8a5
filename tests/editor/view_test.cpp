/*
 * Checks which image rows reach which screen rows, by filling the image with rows that can be told
 * apart and the console with a marker that painting must replace or leave alone.
 */
#include "editor/view.h"

#include <gtest/gtest.h>

#include "support/script.h"

namespace vantorel::testing {
namespace {

// Every image row holds its own character and attribute, the screen starts as '#'.
struct ImageRowsTest : ::testing::Test {
  ScriptedSession t;
  ImageRowsTest() {
    for (int y = 1; y <= kNewImageRows; ++y) {
      for (int x = 1; x <= kNewImageCols; ++x) {
        // The characters run from 0x30 to 0x6F, so none equals the '#' marker, and the attribute
        // is the row number itself.
        t.s.image.At(x, y) = Cell{static_cast<uint8_t>('0' + y % 64), static_cast<uint8_t>(y)};
      }
    }
    for (int row = 1; row <= kScreenRows; ++row) {
      for (int x = 1; x <= kScreenCols; ++x) t.console.At(x, row) = ScreenCell{'#', 0x07};
    }
  }
  ScreenCell Shown(int y) const {
    const Cell& c = t.s.image.At(1, y);
    return ScreenCell{c.Char, c.Attr};
  }
};

TEST_F(ImageRowsTest, DrawImageRowsFillsOnlyTheGivenScreenRowsAndLooksUpImagePlaces) {
  // The look gets image coordinates: with the view starting at image row 10, its row 12 appears on
  // screen row 3.
  const CellLook look = [](int x, int y, Cell cell) {
    return x == 7 && y == 12 ? Cell{'*', 0x4F} : cell;
  };
  DrawImageRows(t.console, t.s.image, ViewOrigin{10, 1}, 2, 4, look);
  EXPECT_EQ(t.console.At(1, 1), (ScreenCell{'#', 0x07}));
  EXPECT_EQ(t.console.At(80, 2), Shown(11));
  EXPECT_EQ(t.console.At(1, 4), Shown(13));
  EXPECT_EQ(t.console.At(7, 3), (ScreenCell{'*', 0x4F}));
  EXPECT_EQ(t.console.At(8, 3), Shown(12));
  EXPECT_EQ(t.console.At(1, 5), (ScreenCell{'#', 0x07}));
}

TEST_F(ImageRowsTest, RedrawShowsTheViewDownToTheImagesLastRow) {
  // The last possible top line: 178 + 22 = 200 falls on screen row 23, and row 24 must stay
  // untouched.
  t.s.state.TopLine = 178;
  Redraw(t.s);
  EXPECT_EQ(t.console.At(1, 1), Shown(178));
  EXPECT_EQ(t.console.At(80, 23), Shown(200));
  EXPECT_EQ(t.console.At(1, 24), (ScreenCell{'#', 0x07}));
}

}  // namespace
}  // namespace vantorel::testing
