#include "block/block_view.h"

#include "console/pipe_writer.h"
#include "console/strings.h"
#include "editor/status_line.h"

namespace vantorel {

void DrawFloatingBlock(Session& s, const ImageBuffer& under, const ImageBuffer& over,
                       const BlockRect& block, int x, int y) {
  const int right = x + block.X2 - block.X1;
  const int bottom = y + block.Y2 - block.Y1;
  for (int row = 1; row <= kViewRows; ++row) {
    const int imageRow = s.state.TopLine + row - 1;
    for (int col = 1; col <= kImageCols; ++col) {
      Cell cell = under.At(col, imageRow);
      if (col >= x && col <= right && imageRow >= y && imageRow <= bottom) {
        cell = over.At(block.X1 + col - x, block.Y1 + imageRow - y);
        cell.Attr = Swapped(cell.Attr);
      }
      s.console.At(col, row) = ScreenCell{cell.Char, cell.Attr};
    }
  }
}

void DrawViewHighlighted(Session& s, const ImageBuffer& source, int x1, int x2, int y1, int y2) {
  DrawFloatingBlock(s, source, source, BlockRect{x1, y1, x2, y2}, x1, y1);
}

void DrawView(Session& s, const ImageBuffer& source) {
  // An empty rectangle: nothing floats.
  DrawFloatingBlock(s, source, source, BlockRect{1, 1, 0, 0}, 1, 1);
}

void WriteCoordinates(Session& s) {
  s.console.GotoXY(1, 25);
  WritePipe(s.console, PositionText(s.state));
}

}  // namespace vantorel
