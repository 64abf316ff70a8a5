#include "editor/view.h"

namespace vantorel {

void DrawImageRows(Console& console, const ImageBuffer& image, int topLine, int firstRow,
                   int lastRow, const CellLook& look) {
  for (int row = firstRow; row <= lastRow; ++row) {
    const int y = topLine + row - 1;
    const Cell* cells = image.Row(y);
    for (int x = 1; x <= kImageCols; ++x) {
      const Cell cell = look ? look(x, y, cells[x - 1]) : cells[x - 1];
      console.At(x, row) = ScreenCell{cell.Char, cell.Attr};
    }
  }
}

void Redraw(Session& s) { DrawImageRows(s.console, s.image, s.state.TopLine, 1, kViewRows); }

void ClearImage(Session& s) {
  s.state.CurrentFileName.clear();
  s.state.Modified = false;
  s.image.Cells.fill(s.BlankCell());
}

}  // namespace vantorel
