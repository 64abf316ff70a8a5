#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "block/block_mode.h"
#include "editor/view_size.h"
#include "support/script.h"

namespace vantorel::testing {

// A scripted session for block mode, with helpers to paint the image, put the cursor and
// the view somewhere, and read back image rows and highlighted screen cells.
class BlockTest : public ::testing::Test {
 protected:
  ScriptedSession t;

  void Put(int x, int y, std::string_view text, uint8_t attr = 0x0F) {
    for (char c : text) t.s.image.At(x++, y) = Cell{static_cast<uint8_t>(c), attr};
  }
  // Rows 1..rows filled over the full width: the column's last digit, in an attribute
  // that differs from row to row and from column to column and never has the same
  // foreground and background bits, so that every highlighted cell looks different.
  void FillPattern(int rows) {
    for (int y = 1; y <= rows; ++y) {
      for (int x = 1; x <= kNewImageCols; ++x) {
        const int back = y % 8;
        t.s.image.At(x, y) = Cell{static_cast<uint8_t>('0' + x % 10),
                                  static_cast<uint8_t>(back << 4 | 8 | (back + 1 + x % 7) % 8)};
      }
    }
  }
  std::string Text(int y, int x1 = 1, int x2 = kNewImageCols) const {
    std::string row;
    for (int x = x1; x <= x2; ++x) row += static_cast<char>(t.s.image.At(x, y).Char);
    return row;
  }
  void PlaceCursor(int x, int y, int topLine) {
    EditorState& e = t.s.state;
    e.CursorX = e.ScreenCol = x;
    e.CursorY = y;
    e.TopLine = topLine;
    e.ScreenRow = y - topLine + 1;
  }
  // Keys that mark (x1, y1)-(x2, y2) with the cursor already on (x1, y1) and the whole
  // block in view.
  static std::vector<KeyCode> MarkKeys(int x1, int y1, int x2, int y2) {
    std::vector<KeyCode> keys{Space};
    for (int x = x1; x < x2; ++x) keys.push_back(Right);
    for (int y = y1; y < y2; ++y) keys.push_back(Down);
    keys.push_back(Space);
    return keys;
  }
  void Mark(int x1, int y1, int x2, int y2) {
    PlaceCursor(x1, y1, 1);
    t.keys.Type(MarkKeys(x1, y1, x2, y2));
  }
  // Runs block mode to its end; every key must have been used.
  void Run() {
    BlockCommand(t.s);
    EXPECT_TRUE(t.keys.Empty()) << t.keys.Remaining() << " keys left";
  }
  // Runs block mode until it waits for a key the script does not have. Each run starts
  // block mode afresh.
  void RunUntilWaiting() { EXPECT_THROW(BlockCommand(t.s), ScriptExhausted); }

  // Screen cells of rows 1..23 shown in other colours than the cell of `shown` (the image
  // when not given) they show.
  struct Highlight {
    int Count = 0;
    BlockRect Bounds{81, 201, 0, 0};
  };
  Highlight Highlighted() const { return Highlighted(t.s.image); }
  Highlight Highlighted(const ImageBuffer& shown) const {
    Highlight h;
    for (int row = 1; row <= ViewRows(t.console); ++row) {
      const int y = t.s.state.TopLine + row - 1;
      for (int x = 1; x <= kNewImageCols; ++x) {
        if (t.console.At(x, row).Attr == shown.At(x, y).Attr) continue;
        ++h.Count;
        h.Bounds = BlockRect{std::min(h.Bounds.X1, x), std::min(h.Bounds.Y1, y),
                             std::max(h.Bounds.X2, x), std::max(h.Bounds.Y2, y)};
      }
    }
    return h;
  }
};

}  // namespace vantorel::testing

namespace vantorel {
inline bool operator==(const BlockRect& a, const BlockRect& b) {
  return a.X1 == b.X1 && a.Y1 == b.Y1 && a.X2 == b.X2 && a.Y2 == b.Y2;
}
inline std::ostream& operator<<(std::ostream& out, const BlockRect& r) {
  return out << "(" << r.X1 << "," << r.Y1 << ")-(" << r.X2 << "," << r.Y2 << ")";
}
}  // namespace vantorel
