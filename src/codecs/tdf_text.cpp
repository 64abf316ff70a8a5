#include "codecs/tdf_text.h"

#include <algorithm>

namespace vantorel {

namespace {

constexpr uint8_t kLeft = 0x01, kDown = 0x02, kRight = 0x04, kUp = 0x08;

// An outline font's pieces 'A'..'Q': two horizontal strokes (top and bottom of a stroke),
// two vertical ones, the corners twice (outer and inner), the two tees; 'O'..'Q' are blank.
constexpr std::array<uint8_t, 17> kOutlineJoins = {
    kLeft | kRight,
    kLeft | kRight,
    kUp | kDown,
    kUp | kDown,  // A B C D
    kRight | kDown,
    kLeft | kDown,
    kRight | kDown,
    kLeft | kDown,  // E F G H
    kRight | kUp,
    kLeft | kUp,
    kRight | kUp,
    kLeft | kUp,  // I J K L
    kUp | kDown | kLeft,
    kUp | kDown | kRight,
    0,
    0,
    0,  // M N O P Q
};

// What an outline font's byte draws.
uint8_t OutlineChar(uint8_t code, const BoxCharsByJoins& boxes) {
  if (code == '@') return ' ';
  if (code < 'A' || code > 'Q') return code;
  const uint8_t joins = kOutlineJoins[code - 'A'];
  return joins == 0 ? ' ' : boxes[joins];
}

}  // namespace

int SpaceWidth(const TdfFont& font) {
  if (const TdfGlyph* n = font.GlyphOf('n')) return n->Width;
  int widest = 0;
  for (const auto& glyph : font.Glyphs)
    if (glyph) widest = std::max(widest, glyph->Width);
  return std::max(1, widest / 2);
}

TextDrawing DrawTdfText(const TdfFont& font, std::string_view text, uint8_t attr,
                        const BoxCharsByJoins& boxes) {
  TextDrawing drawing;
  // Where each glyph goes: its column, or a space.
  struct Placed {
    const TdfGlyph* glyph;
    int x;
  };
  std::vector<Placed> placed;
  int x = 0;
  bool first = true;
  for (const char c : text) {
    const auto ch = static_cast<uint8_t>(c);
    const TdfGlyph* glyph = ch == ' ' ? nullptr : font.GlyphOf(ch);
    if (ch != ' ' && !glyph) {
      ++drawing.Missing;
      continue;
    }
    if (!first) x += font.Spacing;
    first = false;
    if (!glyph) {
      x += SpaceWidth(font);
      continue;
    }
    placed.push_back({glyph, x});
    x += glyph->Width;
    drawing.Height = std::max(drawing.Height, static_cast<int>(glyph->Rows.size()));
  }
  drawing.Width = x;
  const size_t cells = static_cast<size_t>(drawing.Width) * drawing.Height;
  drawing.Cells.assign(cells, Cell{' ', attr});
  drawing.Drawn.assign(cells, false);
  for (const Placed& p : placed) {
    for (size_t y = 0; y < p.glyph->Rows.size(); ++y) {
      const std::vector<TdfCell>& row = p.glyph->Rows[y];
      for (size_t i = 0; i < row.size(); ++i) {
        const TdfCell& cell = row[i];
        const size_t at = drawing.Index(p.x + static_cast<int>(i), static_cast<int>(y));
        switch (font.Type) {
          case TdfType::Colour: drawing.Cells[at] = Cell{cell.Char, cell.Attr}; break;
          case TdfType::Block: drawing.Cells[at] = Cell{cell.Char, attr}; break;
          case TdfType::Outline:
            drawing.Cells[at] = Cell{OutlineChar(cell.Char, boxes), attr};
            break;
        }
        drawing.Drawn[at] = true;
      }
    }
  }
  return drawing;
}

}  // namespace vantorel
