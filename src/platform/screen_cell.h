#pragma once
#include <cstdint>

#include "platform/attribute.h"

namespace vantorel {

// One cell of the 80 x 25 text screen: a code page 437 character and a PC attribute.
struct ScreenCell {
  uint8_t Char = ' ';
  uint8_t Attr = 0x07;
  bool operator==(const ScreenCell&) const = default;
};

inline constexpr int kScreenCols = 80;
inline constexpr int kScreenRows = 25;
inline constexpr int kScreenCells = kScreenCols * kScreenRows;

enum class CursorShape { Hidden, Thin, Tall };

}  // namespace vantorel
