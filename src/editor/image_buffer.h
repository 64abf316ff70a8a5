#pragma once
#include <array>
#include <cstdint>

#include "platform/attribute.h"

namespace vantorel {

inline constexpr int kImageCols = 80;
inline constexpr int kImageRows = 200;
inline constexpr int kImageCells = kImageCols * kImageRows;
inline constexpr int kImageBytes = kImageCells * 2;  // 32000
inline constexpr int kViewRows = 23;

// One image cell, laid out like a cell of the PC text screen: character, then attribute.
struct Cell {
  uint8_t Char = ' ';
  uint8_t Attr = 0x0F;
  bool operator==(const Cell&) const = default;
};
static_assert(sizeof(Cell) == 2);

// A space on black without blink: no text, and nothing a saved row needs to end with.
constexpr bool IsBlankCell(const Cell& cell) { return cell.Char == ' ' && cell.Attr <= 0x0F; }

// Byte offset of cell (x, y), both 1-based, in the 32000-byte image.
constexpr int CellOffset(int x, int y) { return (y - 1) * 160 + (x - 1) * 2; }

// 200 rows x 80 columns of cells in one contiguous block, so row and column shifts are
// memmoves and the Binary format is the buffer's own bytes.
struct ImageBuffer {
  std::array<Cell, kImageCells> Cells{};

  Cell& At(int x, int y) { return Cells[(y - 1) * kImageCols + (x - 1)]; }
  const Cell& At(int x, int y) const { return Cells[(y - 1) * kImageCols + (x - 1)]; }
  Cell* Row(int y) { return &Cells[(y - 1) * kImageCols]; }
  const Cell* Row(int y) const { return &Cells[(y - 1) * kImageCols]; }
  bool operator==(const ImageBuffer&) const = default;
};
static_assert(sizeof(ImageBuffer) == kImageBytes);

}  // namespace vantorel
