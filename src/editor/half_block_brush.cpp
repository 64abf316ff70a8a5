#include "editor/half_block_brush.h"

#include "editor/half_block.h"
#include "editor/view_position.h"
#include "pc/attribute.h"

namespace vantorel {

namespace {

int& ColourOf(Halves& halves, Half half) {
  return half == Half::Upper ? halves.Upper : halves.Lower;
}

}  // namespace

void ToggleHalfBlockMode(Session& s) {
  EditorState& e = s.state;
  e.HalfBlockMode = !e.HalfBlockMode;
  e.ShadingMode = false;
  e.CursorHalf = Half::Upper;
  e.PenDown = false;
}

void HalfStepUp(Session& s) {
  EditorState& e = s.state;
  if (e.CursorHalf == Half::Lower) {
    e.CursorHalf = Half::Upper;
  } else if (e.CursorY > 1) {
    MoveCursorTo(s, e.CursorX, e.CursorY - 1);
    e.CursorHalf = Half::Lower;
  }
}

void HalfStepDown(Session& s) {
  EditorState& e = s.state;
  if (e.CursorHalf == Half::Upper) {
    e.CursorHalf = Half::Lower;
  } else if (e.CursorY < s.image.Height()) {
    MoveCursorTo(s, e.CursorX, e.CursorY + 1);
    e.CursorHalf = Half::Upper;
  }
}

void PaintHalf(Session& s) {
  EditorState& e = s.state;
  PaintHalfAt(s.image, e.CursorX, HalfRowOf(e.CursorY, e.CursorHalf), Foreground(e.CurrentAttr));
}

void PutPenDown(Session& s) {
  s.state.PenDown = true;
  PaintHalf(s);
}

void GrabHalfColour(Session& s) {
  EditorState& e = s.state;
  Halves halves = ReadHalves(s.image.At(e.CursorX, e.CursorY), s.image.Ice());
  e.CurrentAttr = WithForeground(e.CurrentAttr, ColourOf(halves, e.CursorHalf));
}

}  // namespace vantorel
