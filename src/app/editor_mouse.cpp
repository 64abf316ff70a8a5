#include "app/editor_mouse.h"

#include <algorithm>
#include <cstdlib>

#include "app/arrow_step.h"
#include "app/commands.h"
#include "block/block_view.h"
#include "editor/changes.h"
#include "editor/view_position.h"

namespace vantorel {

namespace {

constexpr int kWheelRows = 3;

bool Draws(const EditorState& e) {
  return e.LineDrawMode || e.ColorDrawMode || e.HalfBlockMode || e.ShadingMode;
}

// The cursor's place in half rows.
int HalfRow(const EditorState& e) { return HalfRowOf(e.CursorY, e.CursorHalf); }

// Cursor steps, as the drawing modes take them, from the cursor to `to`: the longer way
// first, so that the path runs near the straight line. Half-block mode counts rows in halves
// and arrives on the half nearer the way it came.
void StepTo(Session& s, ImagePlace to) {
  const EditorState& e = s.state;
  const bool half = e.HalfBlockMode;
  int targetRow = to.Y;
  if (half)
    targetRow = to.Y > e.CursorY ? 2 * to.Y - 1 : to.Y < e.CursorY ? 2 * to.Y - 2 : HalfRow(e);
  for (;;) {
    const int dx = to.X - e.CursorX;
    const int dy = targetRow - (half ? HalfRow(e) : e.CursorY);
    if (dx == 0 && dy == 0) return;
    Direction d;
    if (std::abs(dx) >= std::abs(dy))
      d = dx > 0 ? Direction::Right : Direction::Left;
    else
      d = dy > 0 ? Direction::Down : Direction::Up;
    const int x = e.CursorX, row = half ? HalfRow(e) : e.CursorY;
    ArrowStep(s, d);
    if (e.CursorX == x && (half ? HalfRow(e) : e.CursorY) == row) return;  // at an edge
  }
}

BlockRect Spanning(ImagePlace a, ImagePlace b) {
  return {std::min(a.X, b.X), std::min(a.Y, b.Y), std::max(a.X, b.X), std::max(a.Y, b.Y)};
}

// The button moved to `to`: the drawing modes draw there, otherwise the cursor follows and
// the block from the press to it shows highlighted.
void DragTo(Session& s, ImagePlace to) {
  EditorState& e = s.state;
  MouseDrag& drag = e.Drag;
  if (Draws(e)) {
    if ((e.HalfBlockMode || e.ShadingMode) && !e.PenDown) {
      Perform(s, e.HalfBlockMode ? CommandId::PenDown : CommandId::ShadingPenDown);
      drag.LiftPen = true;
    }
    StepTo(s, to);
  } else {
    MoveCursorTo(s, to.X, to.Y);
    const BlockRect r = Spanning({drag.X, drag.Y}, to);
    DrawViewHighlighted(s, s.image, r.X1, r.X2, r.Y1, r.Y2);
  }
  drag.Moved = true;
}

void Press(Session& s, ImagePlace at) {
  EndMouseDrag(s);
  MoveCursorTo(s, at.X, at.Y);
  s.state.CursorHalf = Half::Upper;
  s.undoRun = {};  // a new place: what follows is a new undo step
  s.state.Drag = MouseDrag{.Held = true, .X = at.X, .Y = at.Y};
}

void Release(Session& s, ImagePlace at) {
  EditorState& e = s.state;
  const ImagePlace from{e.Drag.X, e.Drag.Y};
  if (at != ImagePlace{e.CursorX, e.CursorY}) DragTo(s, at);
  const bool block = e.Drag.Moved && !Draws(e) && at != from;
  EndMouseDrag(s);
  if (!block) return;
  s.lastBlock = Spanning(from, at);
  MoveCursorTo(s, s.lastBlock.X2, s.lastBlock.Y2);
  Perform(s, CommandId::Block, 1);
}

}  // namespace

void EditorMouse(Session& s, const MouseEvent& event) {
  const EditorState& e = s.state;
  if (event.Action == MouseAction::WheelUp) return ScrollView(s, -kWheelRows);
  if (event.Action == MouseAction::WheelDown) return ScrollView(s, kWheelRows);
  if (event.Button != MouseButton::Left) return;
  if (event.Action == MouseAction::Press) {
    if (const auto at = ImagePlaceAt(s, event.X, event.Y)) Press(s, *at);
    return;
  }
  if (!e.Drag.Held) return;  // a drag or release without a press
  const ImagePlace at = ImagePlaceNear(s, event.X, event.Y);
  if (event.Action == MouseAction::Drag) {
    if (at != ImagePlace{e.CursorX, e.CursorY}) DragTo(s, at);
  } else {
    Release(s, at);
  }
}

void EndMouseDrag(Session& s) {
  MouseDrag& drag = s.state.Drag;
  if (!drag.Held) return;
  if (drag.LiftPen) Perform(s, CommandId::PenUp);
  if (drag.Moved) ViewPaintedOver(s);  // the highlight goes
  drag = MouseDrag{};
}

}  // namespace vantorel
