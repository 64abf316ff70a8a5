#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantorel {

// The fonts of a TDF file (the scene's font format): one file holds one font or several,
// each with a glyph for some of the characters '!'..'~'.
enum class TdfType : uint8_t { Outline = 0, Block = 1, Colour = 2 };

inline constexpr int kTdfGlyphs = 94;  // '!'..'~'
inline constexpr int kTdfMaxWidth = 80, kTdfMaxHeight = 25;

// A cell of a glyph: a colour font's character and attribute; a block font's character
// (Attr 0); an outline font's piece letter (see tdf_text.h) or character.
struct TdfCell {
  uint8_t Char = ' ';
  uint8_t Attr = 0;
  bool operator==(const TdfCell&) const = default;
};

struct TdfGlyph {
  int Width = 0, Height = 0;  // as declared; no row is wider, at most Height rows are not
                              // descender rows
  // The rows from the top; each may be shorter than Width. A descender row (marked with 0x26
  // at its end) reaches below the others; descender rows come last.
  std::vector<std::vector<TdfCell>> Rows;
  int DescenderRows = 0;
};

struct TdfFont {
  std::string Name;
  TdfType Type = TdfType::Colour;
  int Spacing = 0;  // blank columns between glyphs
  std::array<std::optional<TdfGlyph>, kTdfGlyphs> Glyphs;

  // The glyph of `ch`, or nullptr when the font has none.
  const TdfGlyph* GlyphOf(uint8_t ch) const;
};

struct TdfFile {
  std::vector<TdfFont> Fonts;  // at least one when Error is empty
  std::string Error;           // plain text: why the file cannot be read
};

// Reads every font of a TDF file. A file that is not one, or one whose data is cut short
// or out of bounds, gives an Error and no fonts.
TdfFile ReadTdfFile(std::string_view bytes);

}  // namespace vantorel
