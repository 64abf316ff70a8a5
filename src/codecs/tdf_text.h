#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "codecs/tdf_font.h"
#include "image/image_buffer.h"

namespace vantorel {

// The box characters an outline font's pieces are drawn with, by the directions each piece
// joins (bits 1 left, 2 down, 4 right, 8 up); entries of fewer than two directions unused.
using BoxCharsByJoins = std::array<uint8_t, 16>;

// Text drawn in a TDF font: Width x Height cells, row after row; a cell no glyph covers is
// not drawn (Drawn false), so that what lies under it stays.
struct TextDrawing {
  int Width = 0, Height = 0;
  std::vector<Cell> Cells;
  std::vector<bool> Drawn;
  int Missing = 0;  // characters of the text the font has no glyph for, skipped

  const Cell& At(int x, int y) const { return Cells[Index(x, y)]; }
  bool IsDrawn(int x, int y) const { return Drawn[Index(x, y)]; }
  size_t Index(int x, int y) const { return static_cast<size_t>(y * Width + x); }  // 0-based
};

// The columns a space takes in `font`: its 'n''s width, or half its widest glyph's.
int SpaceWidth(const TdfFont& font);

// Draws `text` glyph after glyph, the font's spacing between them and a space as wide as
// SpaceWidth. A colour font's cells keep their colours; block and outline fonts are drawn
// in `attr`, an outline font's pieces 'A'..'Q' with `boxes` ('@' a space).
TextDrawing DrawTdfText(const TdfFont& font, std::string_view text, uint8_t attr,
                        const BoxCharsByJoins& boxes);

}  // namespace vantorel
