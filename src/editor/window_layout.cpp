#include "editor/window_layout.h"

#include <algorithm>

#include "editor/view_position.h"

namespace vantorel {

ScreenSize EditorScreenSize(Session& s) {
  if (!s.config.WholeWindow) return kPageSize;
  const ScreenSize window = s.console.display().Size();
  return {std::max(window.Cols, kScreenCols), std::max(window.Rows, kScreenRows)};
}

void FitToWindow(Session& s) {
  const ScreenSize size = EditorScreenSize(s);
  if (s.console.Size() == size) return;
  s.console.Resize(size);
  MoveCursorTo(s, s.state.CursorX, s.state.CursorY);
  s.state.DrawnTop = 0;
}

}  // namespace vantorel
