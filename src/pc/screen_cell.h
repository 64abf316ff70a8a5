#pragma once
#include <cstdint>

#include "pc/attribute.h"

namespace vantorel {

// One cell of the text screen: a code page 437 character and a PC attribute.
struct ScreenCell {
  uint8_t Char = ' ';
  uint8_t Attr = 0x07;
  bool operator==(const ScreenCell&) const = default;
};

// A screen's width and height in cells.
struct ScreenSize {
  int Cols;
  int Rows;
  bool operator==(const ScreenSize&) const = default;
};

// The page: the 80 x 25 screen every page and dialog is laid out for, and the smallest
// screen the editor draws on.
inline constexpr int kScreenCols = 80;
inline constexpr int kScreenRows = 25;
inline constexpr int kScreenCells = kScreenCols * kScreenRows;
inline constexpr ScreenSize kPageSize{kScreenCols, kScreenRows};

enum class CursorShape { Hidden, Thin, Tall };

}  // namespace vantorel
