#include "app/arrow_step.h"

#include "app/commands.h"
#include "app/undo_steps.h"
#include "editor/half_block_brush.h"
#include "editor/line_draw.h"
#include "editor/shading.h"

namespace vantorel {

namespace {

CommandId MoveToward(Direction d, bool half) {
  switch (d) {
    case Direction::Left: return CommandId::CursorLeft;
    case Direction::Right: return CommandId::CursorRight;
    case Direction::Up: return half ? CommandId::HalfUp : CommandId::CursorUp;
    case Direction::Down: return half ? CommandId::HalfDown : CommandId::CursorDown;
    case Direction::None: break;
  }
  return CommandId::None;
}

}  // namespace

void ArrowStep(Session& s, Direction d) {
  EditorState& e = s.state;
  const bool half = e.HalfBlockMode, shading = e.ShadingMode;
  const CommandId move = MoveToward(d, half);
  const bool draws = half || shading ? e.PenDown : e.LineDrawMode || e.ColorDrawMode;
  if (!draws) return Perform(s, move);
  PerformDrawStep(s, [&] {
    if (!half && !shading && e.LineDrawMode) LineDrawStep(s, d);
    Perform(s, move);
    if (half) {
      PaintHalf(s);
    } else if (shading) {
      ShadeUp(s);
    } else if (e.ColorDrawMode) {
      s.image.At(e.CursorX, e.CursorY).Attr = e.CurrentAttr;
    }
  });
}

}  // namespace vantorel
