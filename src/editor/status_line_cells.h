#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "pc/screen_cell.h"

namespace vantorel {

// The status line as last built from its pipe-coded template, and what it was built from
// but the cursor's position: while that stays, a pass only puts the position's digits in.
struct StatusLineCells {
  struct Inputs {
    int ColumnDigits = 0, RowDigits = 0, Cols = 0;
    uint8_t Attr = 0;
    bool HalfBlock = false, Upper = false, LineDraw = false, ColorDraw = false;
    bool PenDown = false, Insert = false, Mirror = false, Shading = false;
    int CharSet = 0;
    std::array<uint8_t, 10> SetChars{};
    bool operator==(const Inputs&) const = default;
  };
  Inputs built;
  std::vector<ScreenCell> cells;  // the row as built
  uint8_t textAttr = 0;           // the console's attribute and column after it
  int endX = 1;
};

// The prompt row as the file name line last built it, and what it was built from.
struct FileNameLineCells {
  struct Inputs {
    int Show = 0;
    std::string Name;
    int Cols = 0;
    uint8_t Attr = 0;  // the console's attribute before it
    bool operator==(const Inputs&) const = default;
  };
  Inputs built;
  std::vector<ScreenCell> cells;
  uint8_t textAttr = 0;
  int endX = 1;
};

}  // namespace vantorel
