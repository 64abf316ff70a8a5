#include "editor/view_position.h"

#include <algorithm>

namespace vantorel {

namespace {

constexpr int kMaxTopLine = kImageRows - kViewRows + 1;

}  // namespace

void MoveCursorTo(Session& s, int x, int y) { MoveCursorAndView(s, x, y, s.state.TopLine); }

void MoveCursorAndView(Session& s, int x, int y, int topLine) {
  EditorState& e = s.state;
  e.CursorX = e.ScreenCol = std::clamp(x, 1, kImageCols);
  e.CursorY = std::clamp(y, 1, kImageRows);
  topLine = std::clamp(topLine, e.CursorY - kViewRows + 1, e.CursorY);
  e.TopLine = std::clamp(topLine, 1, kMaxTopLine);
  e.ScreenRow = e.CursorY - e.TopLine + 1;
}

void StepRectDown(Session& s, int height) {
  const EditorState& e = s.state;
  if (e.CursorY + height - 1 >= kImageRows) return;
  const bool follow = e.ScreenRow + height - 1 >= kViewRows;
  MoveCursorAndView(s, e.CursorX, e.CursorY + 1, e.TopLine + (follow ? 1 : 0));
}

}  // namespace vantorel
