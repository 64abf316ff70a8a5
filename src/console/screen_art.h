#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "pc/screen_cell.h"

namespace vantorel {

// A screen drawn as text art: one string per row for the characters and one for the
// colours, from row 1, column 1. Characters are themselves, except the stand-ins of the
// legend; in the colour rows a hex digit is that foreground on black and "s" is light
// blue on blue. Cells the art does not reach, and spaces in the colour rows, are light
// grey on black.
struct ArtStandIn {
  char standIn;
  uint8_t cp437;
};

using ScreenCells = std::array<ScreenCell, kScreenCells>;

ScreenCells DrawArt(std::span<const std::string_view> chars,
                    std::span<const std::string_view> colours, std::span<const ArtStandIn> legend);

}  // namespace vantorel
