#include "editor/view.h"

#include <cstring>

namespace vantorel {

void Redraw(Session& s) { DrawImageRows(s.console, s.image, s.state.TopLine); }

void DrawImageRows(Console& con, const ImageBuffer& image, int top) {
  static_assert(sizeof(ScreenCell) == sizeof(Cell));
  std::memcpy(static_cast<void*>(con.Cells()), image.Row(top),
              static_cast<size_t>(kViewRows) * kImageCols * sizeof(Cell));
}

void ClearImage(Session& s) {
  s.state.CurrentFileName.clear();
  s.state.Modified = false;
  s.image.Cells.fill(s.BlankCell());
}

}  // namespace vantorel
