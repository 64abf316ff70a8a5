#include "editor/cursor.h"

#include "editor/view_position.h"

namespace vantorel {

namespace {

// Rows down (negative: up) from the cursor, recording the direction of the step.
void MoveRows(Session& s, int direction, int rows) {
  s.state.LastDirection = direction;
  MoveCursorTo(s, s.state.CursorX, s.state.CursorY + rows);
}

void MoveToColumn(Session& s, int x) { MoveCursorTo(s, x, s.state.CursorY); }

}  // namespace

void CursorLeft(Session& s) {
  s.state.LastDirection = 1;
  MoveToColumn(s, s.state.CursorX - 1);
}

void CursorRight(Session& s) {
  s.state.LastDirection = 3;
  MoveToColumn(s, s.state.CursorX + 1);
}

void CursorUp(Session& s) { MoveRows(s, 4, -1); }
void CursorDown(Session& s) { MoveRows(s, 2, 1); }

void CursorHome(Session& s) { MoveToColumn(s, 1); }
void CursorEnd(Session& s) { MoveToColumn(s, kImageCols); }

void PageUp(Session& s) { MoveRows(s, 4, -kViewRows); }
void PageDown(Session& s) { MoveRows(s, 2, kViewRows); }

void TopOfImage(Session& s) { MoveCursorTo(s, s.state.CursorX, 1); }
void BottomOfImage(Session& s) { MoveCursorTo(s, s.state.CursorX, kImageRows); }

void MoveToTextEdge(Session& s, int key) {
  for (int c = 1; c <= kImageCols; ++c) {
    if (IsBlankCell(s.image.At(c, s.state.CursorY))) continue;
    if (key == 0x77) {
      MoveToColumn(s, c);
      return;
    }
    MoveToColumn(s, c + 1);
  }
}

}  // namespace vantorel
