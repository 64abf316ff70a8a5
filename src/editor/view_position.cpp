#include "editor/view_position.h"

#include <algorithm>

#include "editor/view_size.h"

namespace vantorel {

namespace {

// When the cursor leaves the view's columns, the view moves by this many at a time.
constexpr int kColumnStep = 20;

int MaxTopLine(const Session& s, const ImageBuffer& within) {
  return std::max(1, within.Height() - ViewRows(s.console) + 1);
}
int MaxLeftColumn(const Session& s, const ImageBuffer& within) {
  return std::max(1, within.Width() - ViewCols(s.console) + 1);
}

}  // namespace

void MoveCursorTo(Session& s, int x, int y) { MoveCursorAndView(s, x, y, s.state.TopLine); }

void MoveCursorAndView(Session& s, int x, int y, int topLine) {
  MoveCursorAndView(s, s.image, x, y, topLine);
}

void MoveCursorAndView(Session& s, const ImageBuffer& within, int x, int y, int topLine) {
  EditorState& e = s.state;
  e.CursorX = std::clamp(x, 1, within.Width());
  e.CursorY = std::clamp(y, 1, within.Height());
  topLine = std::clamp(topLine, e.CursorY - ViewRows(s.console) + 1, e.CursorY);
  e.TopLine = std::clamp(topLine, 1, MaxTopLine(s, within));
  e.ScreenRow = e.CursorY - e.TopLine + 1;
  while (e.CursorX < e.LeftColumn) e.LeftColumn -= kColumnStep;
  while (e.CursorX >= e.LeftColumn + ViewCols(s.console)) e.LeftColumn += kColumnStep;
  e.LeftColumn = std::clamp(e.LeftColumn, 1, MaxLeftColumn(s, within));
  e.ScreenCol = e.CursorX - e.LeftColumn + 1;
}

void StepRectDown(Session& s, const ImageBuffer& within, int height) {
  const EditorState& e = s.state;
  if (e.CursorY + height - 1 >= within.Height()) return;
  const bool follow = e.ScreenRow + height - 1 >= ViewRows(s.console);
  MoveCursorAndView(s, within, e.CursorX, e.CursorY + 1, e.TopLine + (follow ? 1 : 0));
}

void ScrollView(Session& s, int rows) {
  const EditorState& e = s.state;
  const int top = std::clamp(e.TopLine + rows, 1, MaxTopLine(s, s.image));
  const int y = std::clamp(e.CursorY, top, top + ViewRows(s.console) - 1);
  MoveCursorAndView(s, e.CursorX, y, top);
}

ImagePlace ImagePlaceNear(const Session& s, int x, int y) {
  const EditorState& e = s.state;
  const int cols = std::min(ViewCols(s.console), s.image.Width() - e.LeftColumn + 1);
  const int rows = std::min(ViewRows(s.console), s.image.Height() - e.TopLine + 1);
  return {e.LeftColumn + std::clamp(x, 1, cols) - 1, e.TopLine + std::clamp(y, 1, rows) - 1};
}

std::optional<ImagePlace> ImagePlaceAt(const Session& s, int x, int y) {
  const ImagePlace near = ImagePlaceNear(s, x, y);
  const ImagePlace exact{s.state.LeftColumn + x - 1, s.state.TopLine + y - 1};
  // The two differ when clamping moved the place, as for column 81 of an 80-column view.
  if (near != exact) return std::nullopt;
  return exact;
}

}  // namespace vantorel
