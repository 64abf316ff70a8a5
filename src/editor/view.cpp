#include "editor/view.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "editor/changes.h"
#include "editor/view_position.h"
#include "editor/view_size.h"

namespace vantorel {

namespace {

// What the screen shows past the image's last row or column.
constexpr ScreenCell kOutside{' ', 0x07};

}  // namespace

void DrawImageRows(Console& console, const ImageBuffer& image, ViewOrigin origin, int firstRow,
                   int lastRow, const CellLook& look) {
  const int viewCols = ViewCols(console);
  const int columns = std::clamp(image.Width() - origin.LeftColumn + 1, 0, viewCols);
  for (int row = firstRow; row <= lastRow; ++row) {
    const int y = origin.TopLine + row - 1;
    ScreenCell* out = &console.At(1, row);  // the row's cells lie side by side
    int drawn = 0;
    if (y <= image.Height()) {
      const Cell* cells = image.Row(y) + (origin.LeftColumn - 1);
      if (look || image.WideFont()) {
        // The terminal has only the first 256 glyphs of a 512-character font: a cell of the
        // second half shows the first half's glyph in its dark foreground.
        const uint8_t mask = image.WideFont() ? 0xF7 : 0xFF;
        for (; drawn < columns; ++drawn) {
          const Cell cell = look ? look(origin.LeftColumn + drawn, y, cells[drawn]) : cells[drawn];
          out[drawn] = ScreenCell{cell.Char, static_cast<uint8_t>(cell.Attr & mask)};
        }
      } else {
        // An image cell and a screen cell are the same two bytes: a row is one copy.
        static_assert(sizeof(Cell) == sizeof(ScreenCell) &&
                      offsetof(Cell, Attr) == offsetof(ScreenCell, Attr));
        std::memcpy(static_cast<void*>(out), cells, sizeof(Cell) * static_cast<size_t>(columns));
        drawn = columns;
      }
    }
    std::fill(out + drawn, out + viewCols, kOutside);
  }
}

void Redraw(Session& s) {
  DrawImageRows(s.console, s.image, ViewOf(s.state), 1, ViewRows(s.console));
}

void RedrawImageRows(Session& s, int first, int last) {
  const int top = s.state.TopLine;
  const int firstRow = std::max(1, first - top + 1);
  const int lastRow = std::min(ViewRows(s.console), last - top + 1);
  if (firstRow <= lastRow) DrawImageRows(s.console, s.image, ViewOf(s.state), firstRow, lastRow);
}

void ClearImage(Session& s) {
  s.state.CurrentFileName.clear();
  ImageIsClean(s);
  s.image = ImageBuffer(kNewImageCols, kNewImageRows, s.BlankCell());
  MoveCursorTo(s, s.state.CursorX, s.state.CursorY);
}

}  // namespace vantorel
