#include "editor/view.h"

#include <cstring>

namespace vantorel {

void Redraw(Session& s) {
  static_assert(sizeof(ScreenCell) == sizeof(Cell));
  std::memcpy(static_cast<void*>(s.console.Cells()), s.image.Row(s.state.TopLine),
              static_cast<size_t>(kViewRows) * kImageCols * sizeof(Cell));
}

void ClearImage(Session& s) {
  s.state.CurrentFileName.clear();
  s.state.Modified = false;
  s.image.Cells.fill(s.BlankCell());
}

}  // namespace vantorel
