#include "editor/cursor.h"

#include "editor/view_position.h"
#include "editor/view_size.h"
#include "pc/key_codes.h"

namespace vantorel {

namespace {

// `count` cells toward `direction` in `within`, recorded as the last step also when the
// cursor stays.
void Step(Session& s, const ImageBuffer& within, Direction direction, int count) {
  EditorState& e = s.state;
  e.LastDirection = direction;
  MoveCursorAndView(s, within, e.CursorX + DeltaX(direction) * count,
                    e.CursorY + DeltaY(direction) * count, e.TopLine);
}

void Step(Session& s, Direction direction, int count) { Step(s, s.image, direction, count); }

void MoveToColumn(Session& s, int x) { MoveCursorTo(s, x, s.state.CursorY); }

}  // namespace

void CursorLeft(Session& s) { Step(s, Direction::Left, 1); }
void CursorRight(Session& s) { Step(s, Direction::Right, 1); }
void CursorUp(Session& s) { Step(s, Direction::Up, 1); }
void CursorDown(Session& s) { Step(s, Direction::Down, 1); }
void CursorStep(Session& s, const ImageBuffer& within, Direction direction) {
  Step(s, within, direction, 1);
}

void CursorHome(Session& s) { MoveToColumn(s, 1); }
void CursorEnd(Session& s) { MoveToColumn(s, s.image.Width()); }

void PageUp(Session& s) { Step(s, Direction::Up, ViewRows(s.console)); }
void PageDown(Session& s) { Step(s, Direction::Down, ViewRows(s.console)); }

void TopOfImage(Session& s) { MoveCursorTo(s, s.state.CursorX, 1); }
void BottomOfImage(Session& s) { MoveCursorTo(s, s.state.CursorX, s.image.Height()); }

void MoveToTextEdge(Session& s, int key) {
  for (int c = 1; c <= s.image.Width(); ++c) {
    if (IsBlankCell(s.image.At(c, s.state.CursorY))) continue;
    if (key == scan::CtrlHome) {
      MoveToColumn(s, c);
      return;
    }
    // No return here: each later text cell overwrites the position, so text in columns 3 and 7
    // leaves the cursor at 8.
    MoveToColumn(s, c + 1);
  }
}

}  // namespace vantorel
