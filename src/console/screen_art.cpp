/*
 * Turns rows of text art into a full screen of cells, pairing each character with the colour at
 * the same row and column. The screen starts out blank, so short or missing rows need no special
 * care, and art beyond its edges is cut off.
 */
#include "console/screen_art.h"

#include <algorithm>

namespace vantorel {
namespace {

constexpr uint8_t kPlain = 0x07;

// 'C' gives 12, light red on black. Hex letters count in upper case only; a lower-case one falls
// through to kPlain.
uint8_t AttrOf(char colour) {
  if (colour >= '0' && colour <= '9') return static_cast<uint8_t>(colour - '0');
  if (colour >= 'A' && colour <= 'F') return static_cast<uint8_t>(colour - 'A' + 10);
  if (colour == 's') return 0x19;
  return kPlain;
}

// The first matching legend entry wins; a character without one keeps its own code.
uint8_t CharOf(char ch, std::span<const ArtStandIn> legend) {
  auto found = std::find_if(legend.begin(), legend.end(),
                            [ch](const ArtStandIn& s) { return s.standIn == ch; });
  return found != legend.end() ? found->cp437 : static_cast<uint8_t>(ch);
}

}  // namespace

ScreenCells DrawArt(std::span<const std::string_view> chars,
                    std::span<const std::string_view> colours, std::span<const ArtStandIn> legend) {
  ScreenCells cells;
  cells.fill(ScreenCell{' ', kPlain});
  for (size_t y = 0; y < chars.size() && y < kScreenRows; ++y) {
    const std::string_view colourRow = y < colours.size() ? colours[y] : std::string_view{};
    for (size_t x = 0; x < chars[y].size() && x < kScreenCols; ++x) {
      const char colour = x < colourRow.size() ? colourRow[x] : ' ';
      cells[y * kScreenCols + x] = ScreenCell{CharOf(chars[y][x], legend), AttrOf(colour)};
    }
  }
  return cells;
}

}  // namespace vantorel
