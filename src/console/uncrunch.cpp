#include "console/uncrunch.h"

namespace vantorel {

void Uncrunch(std::span<const uint8_t> stream, ScreenCell* screen, int destination) {
  if (destination < 0 || destination >= kScreenCells) return;
  uint8_t attr = 0;
  int cell = destination;
  int rowStart = destination;
  // Cells past the end of the screen are not drawn; the cell stops counting there.
  auto draw = [&](uint8_t ch, int count) {
    for (; count > 0 && cell < kScreenCells; --count) screen[cell++] = ScreenCell{ch, attr};
  };

  const size_t n = stream.size();
  for (size_t i = 0; i < n; ++i) {
    const uint8_t b = stream[i];
    if (b <= 15) {
      attr = WithForeground(attr, b);
    } else if (b <= 23) {
      attr = WithBackground(attr, b - 16);
    } else if (b == 24) {
      if (rowStart + kScreenCols >= kScreenCells) return;  // nothing below can be drawn
      rowStart += kScreenCols;
      cell = rowStart;
    } else if (b == 25) {
      if (i + 1 >= n) return;  // a run cut short draws nothing
      draw(' ', stream[++i] + 1);
    } else if (b == 26) {
      if (i + 2 >= n) return;
      const int count = stream[++i] + 1;
      draw(stream[++i], count);
    } else if (b == 27) {
      attr = WithBlink(attr, !Blink(attr));
    } else if (b >= 32) {
      draw(b, 1);
    }
  }
}

}  // namespace vantorel
