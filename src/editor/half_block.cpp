#include "editor/half_block.h"

#include "pc/attribute.h"

namespace vantorel {

namespace {

bool CanBeBackground(int colour, bool ice) { return colour < Backgrounds(ice); }

}  // namespace

Halves ReadHalves(Cell cell, bool ice) {
  const int fg = Foreground(cell.Attr);
  const int bg = Background(cell.Attr, ice);
  switch (cell.Char) {
    case kUpperHalfBlock: return {fg, bg};
    case kLowerHalfBlock: return {bg, fg};
    case kFullBlock: return {fg, fg};
    default: return {bg, bg};
  }
}

Cell ComposeHalves(Halves halves, bool ice, Half paintedLast) {
  auto [upper, lower] = halves;
  if (upper == lower) {
    if (CanBeBackground(upper, ice)) return {' ', WithBackground(0, upper, ice)};
    return {kFullBlock, MakeAttr(upper, 0)};
  }
  if (!CanBeBackground(upper, ice) && !CanBeBackground(lower, ice)) {
    // With 12 above 9, iCE off and the upper half painted last, 9 becomes 1 and the result is an
    // upper half block, 12 on 1.
    if (paintedLast == Half::Upper)
      lower = BaseColour(lower);
    else
      upper = BaseColour(upper);
  }
  if (CanBeBackground(lower, ice))
    return {kUpperHalfBlock, WithBackground(static_cast<uint8_t>(upper), lower, ice)};
  return {kLowerHalfBlock, WithBackground(static_cast<uint8_t>(lower), upper, ice)};
}

void PaintHalfAt(ImageBuffer& image, int x, int halfRow, int colour) {
  const Half half = halfRow % 2 == 0 ? Half::Upper : Half::Lower;
  Cell& cell = image.At(x, halfRow / 2 + 1);
  Halves halves = ReadHalves(cell, image.Ice());
  (half == Half::Upper ? halves.Upper : halves.Lower) = colour;
  cell = ComposeHalves(halves, image.Ice(), half);
}

}  // namespace vantorel
