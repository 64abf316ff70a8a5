#pragma once
#include <cstdint>

#include "image/image_buffer.h"

namespace vantorel {

// A cell seen as two square pixels, each a colour 0..15.
struct Halves {
  int Upper = 0;
  int Lower = 0;
  bool operator==(const Halves&) const = default;
};

enum class Half { Upper, Lower };

inline constexpr uint8_t kUpperHalfBlock = 0xDF;  // ▀
inline constexpr uint8_t kLowerHalfBlock = 0xDC;  // ▄
inline constexpr uint8_t kFullBlock = 0xDB;       // █

// ▀ shows the foreground above the background, ▄ below it, █ the foreground in both
// halves; any other character shows its background in both.
Halves ReadHalves(Cell cell, bool ice);

// The cell an artist would type for these halves: a space on the colour when both match and
// it can be a background, else █; ▀ when they differ, ▄ when that keeps a colour 8..15 out
// of a background that cannot show it. When both halves are 8..15 out of iCE mode, the half
// painted last keeps its colour and the other takes its dark twin, the colour without its
// bright bit.
Cell ComposeHalves(Halves halves, bool ice, Half paintedLast);

// The half rows, numbered from 0: row y's upper half is 2y - 2, its lower half 2y - 1.
constexpr int HalfRowOf(int y, Half half) { return 2 * y - (half == Half::Upper ? 2 : 1); }

// Half row `halfRow` of column x (0: the upper half of row 1) painted in `colour`, the
// cell composed as above.
void PaintHalfAt(ImageBuffer& image, int x, int halfRow, int colour);

}  // namespace vantorel
