#include "block/block_view.h"

#include "console/pipe_writer.h"
#include "editor/status_line.h"
#include "editor/view.h"
#include "editor/view_size.h"
#include "text/strings.h"

namespace vantorel {

void DrawFloatingBlock(Session& s, const ImageBuffer& under, const ImageBuffer& over,
                       const BlockRect& block, int x, int y) {
  const int right = x + block.X2 - block.X1;
  const int bottom = y + block.Y2 - block.Y1;
  const auto look = [&](int imageX, int imageY, Cell cell) {
    if (imageX < x || imageX > right || imageY < y || imageY > bottom) return cell;
    // With block columns 3..5 floating at x = 10, image column 11 shows column 3 + 11 - 10 = 4 of
    // `over`.
    Cell floating = over.At(block.X1 + imageX - x, block.Y1 + imageY - y);
    floating.Attr = Swapped(floating.Attr);
    return floating;
  };
  DrawImageRows(s.console, under, ViewOf(s.state), 1, ViewRows(s.console), look);
}

void DrawViewHighlighted(Session& s, const ImageBuffer& source, int x1, int x2, int y1, int y2) {
  // Floating over its own place in the same buffer, each cell of the rectangle maps to itself and
  // just its colours change.
  DrawFloatingBlock(s, source, source, BlockRect{x1, y1, x2, y2}, x1, y1);
}

void DrawView(Session& s, const ImageBuffer& source) {
  DrawImageRows(s.console, source, ViewOf(s.state), 1, ViewRows(s.console));
}

void WriteCoordinates(Session& s, const ImageBuffer& within) {
  s.console.GotoXY(1, s.console.StatusRow());
  WritePipe(s.console, PositionText(s, within));
}

}  // namespace vantorel
