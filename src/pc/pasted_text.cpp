#include "pc/pasted_text.h"

#include <optional>

#include "pc/cp437.h"

namespace vantorel {

namespace {

// The code point of the UTF-8 sequence at text[i] and its length; nothing for a byte that
// begins no valid sequence (overlong forms and surrogates included).
std::optional<char32_t> CodePointAt(std::string_view text, size_t i, size_t& length) {
  const auto byte = [&](size_t k) { return static_cast<uint8_t>(text[k]); };
  const uint8_t lead = byte(i);
  length = 1;
  if (lead < 0x80) return lead;
  char32_t point = 0, least = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, point = lead & 0x1Fu, least = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, point = lead & 0x0Fu, least = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, point = lead & 0x07u, least = 0x10000;
  } else {
    return std::nullopt;
  }
  if (i + length > text.size()) return length = 1, std::nullopt;
  for (size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0u) != 0x80) return length = 1, std::nullopt;
    point = point << 6 | (byte(i + k) & 0x3Fu);
  }
  if (point < least || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
    return length = 1, std::nullopt;
  return point;
}

}  // namespace

PastedText ReadPastedText(std::string_view utf8) {
  PastedText pasted;
  pasted.Chars.reserve(utf8.size());
  for (size_t i = 0, length = 1; i < utf8.size(); i += length) {
    const std::optional<char32_t> point = CodePointAt(utf8, i, length);
    if (point == U'\r' || point == U'\n') {
      if (point == U'\r' && i + 1 < utf8.size() && utf8[i + 1] == '\n') ++length;
      pasted.Chars.push_back(PastedText::kLineBreak);
      continue;
    }
    if (point && (*point < 0x20 || (*point >= 0x7F && *point < 0xA0))) continue;  // controls
    const std::optional<uint8_t> glyph = point ? Cp437FromUnicode(*point) : std::nullopt;
    if (!glyph) ++pasted.Unknown;
    pasted.Chars.push_back(glyph.value_or('?'));
  }
  return pasted;
}

}  // namespace vantorel
