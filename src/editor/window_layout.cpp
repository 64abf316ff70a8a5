#include "editor/window_layout.h"

#include <algorithm>

#include "editor/changes.h"
#include "editor/view_position.h"
#include "editor/view_size.h"

namespace vantorel {

ScreenSize EditorScreenSize(Session& s) {
  if (!s.config.WholeWindow) return kPageSize;
  const ScreenSize window = s.console.display().Size();
  return {std::max(window.Cols, kScreenCols), std::max(window.Rows, kScreenRows)};
}

namespace {

// True when the console was not at the editor's size and now is.
bool Relaid(Session& s) {
  const ScreenSize size = EditorScreenSize(s);
  if (s.console.Size() == size) return false;
  s.console.Resize(size);
  ViewPaintedOver(s);
  return true;
}

}  // namespace

void FitToWindow(Session& s) {
  if (Relaid(s)) MoveCursorTo(s, s.state.CursorX, s.state.CursorY);
}

void FitToWindow(Session& s, const ImageBuffer& within, const BlockRect& shown) {
  if (!Relaid(s)) return;
  EditorState& e = s.state;
  const int top = std::min(std::max(e.TopLine, shown.Y2 - ViewRows(s.console) + 1), shown.Y1);
  e.LeftColumn = std::min(std::max(e.LeftColumn, shown.X2 - ViewCols(s.console) + 1), shown.X1);
  MoveCursorAndView(s, within, e.CursorX, e.CursorY, top);
}

}  // namespace vantorel
