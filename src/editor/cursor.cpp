#include "editor/cursor.h"

#include "platform/key_codes.h"

namespace vantorel {

void CursorLeft(Session& s) {
  s.state.LastDirection = 1;
  if (s.state.CursorX > 1) --s.state.CursorX;
}

void CursorRight(Session& s) {
  s.state.LastDirection = 3;
  if (s.state.CursorX < kImageCols) ++s.state.CursorX;
}

void CursorUp(Session& s) {
  EditorState& e = s.state;
  e.LastDirection = 4;
  if (e.ScreenRow > 1) --e.ScreenRow;
  else if (e.TopLine > 1 && e.CursorY > 1) --e.TopLine;
  if (e.CursorY > 1) --e.CursorY;
}

void CursorDown(Session& s) {
  EditorState& e = s.state;
  e.LastDirection = 2;
  if (e.ScreenRow < kViewRows) ++e.ScreenRow;
  else if (e.TopLine < kMaxTopLine && e.CursorY < kImageRows) ++e.TopLine;
  if (e.CursorY < kImageRows) ++e.CursorY;
}

void CursorHome(Session& s) { s.state.CursorX = 1; }
void CursorEnd(Session& s) { s.state.CursorX = kImageCols; }

void PageUp(Session& s) {
  for (int i = 0; i < kViewRows; ++i) CursorUp(s);
}

void PageDown(Session& s) {
  for (int i = 0; i < kViewRows; ++i) CursorDown(s);
}

void TopOfImage(Session& s) {
  s.state.CursorY = 1;
  s.state.ScreenRow = 1;
  s.state.TopLine = 1;
}

void BottomOfImage(Session& s) {
  s.state.CursorY = kImageRows;
  s.state.ScreenRow = kViewRows;
  s.state.TopLine = kMaxTopLine;
}

bool IsTextCell(const Cell& cell) { return cell.Char != ' ' || BackgroundAndBlink(cell.Attr) != 0; }

void MoveToTextEdge(Session& s, int key) {
  for (int c = 1; c <= kImageCols; ++c) {
    if (!IsTextCell(s.image.At(c, s.state.CursorY))) continue;
    s.state.CursorX = c;
    if (key == scan::CtrlHome) return;
    if (c < kImageCols) s.state.CursorX = c + 1;
  }
}

}  // namespace vantorel
