#include "editor/shading.h"

#include <algorithm>
#include <array>

#include "pc/attribute.h"

namespace vantorel {

namespace {

constexpr std::array<uint8_t, 5> kShades = {' ', 0xB0, 0xB1, 0xB2, 0xDB};  // space ░ ▒ ▓ █

int ShadeOf(uint8_t ch) {
  const auto at = std::find(kShades.begin(), kShades.end(), ch);
  return at == kShades.end() ? 0 : static_cast<int>(at - kShades.begin());
}

void ShadeCursorCell(Session& s, int steps) {
  EditorState& e = s.state;
  Cell& cell = s.image.At(e.CursorX, e.CursorY);
  cell = Shaded(cell, steps, e.CurrentAttr);
}

}  // namespace

Cell Shaded(Cell cell, int steps, uint8_t attr) {
  const int shade = std::clamp(ShadeOf(cell.Char) + steps, 0, static_cast<int>(kShades.size()) - 1);
  return Cell{kShades[shade], WithForeground(cell.Attr, Foreground(attr))};
}

void ToggleShadingBrush(Session& s) {
  EditorState& e = s.state;
  e.ShadingMode = !e.ShadingMode;
  e.HalfBlockMode = false;
  e.PenDown = false;
}

void ShadeUp(Session& s) { ShadeCursorCell(s, 1); }
void ShadeDown(Session& s) { ShadeCursorCell(s, -1); }

void PutShadingPenDown(Session& s) {
  s.state.PenDown = true;
  ShadeUp(s);
}

}  // namespace vantorel
