#include "codecs/utf8_ansi_decoder.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>

#include "codecs/ansi_decoder.h"
#include "codecs/sauce.h"
#include "pc/cp437.h"

namespace vantorel {

namespace {

// The next character of `bytes` from `at`, which it passes; nothing for a byte that does not
// begin a valid UTF-8 sequence (overlong forms and surrogates included), which it passes alone.
std::optional<char32_t> NextCodePoint(std::string_view bytes, size_t& at) {
  const auto lead = static_cast<uint8_t>(bytes[at++]);
  if (lead < 0x80) return lead;
  const int more = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
  if (more < 0 || lead > 0xF4 || bytes.size() - at < static_cast<size_t>(more)) return std::nullopt;
  char32_t code = lead & (0x3F >> more);
  for (int i = 0; i < more; ++i) {
    const auto next = static_cast<uint8_t>(bytes[at + static_cast<size_t>(i)]);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    code = code << 6 | (next & 0x3F);
  }
  constexpr std::array<char32_t, 4> kLeast = {0, 0x80, 0x800, 0x10000};
  if (code < kLeast[static_cast<size_t>(more)] || code > 0x10FFFF ||
      (code >= 0xD800 && code <= 0xDFFF))
    return std::nullopt;
  at += static_cast<size_t>(more);
  return code;
}

// The code page's glyphs above U+007F, sorted, with their bytes: a look-up in 8 steps.
using GlyphByte = std::pair<char32_t, uint8_t>;
const std::array<GlyphByte, 160>& GlyphTable() {
  static const std::array<GlyphByte, 160> table = [] {
    std::array<GlyphByte, 160> t{};
    size_t n = 0;
    for (int byte = 1; byte < 256; ++byte) {
      const char32_t glyph = Cp437Glyph(static_cast<uint8_t>(byte));
      if (glyph > 0x7F) t[n++] = {glyph, static_cast<uint8_t>(byte)};
    }
    std::sort(t.begin(), t.begin() + static_cast<std::ptrdiff_t>(n));
    return t;
  }();
  return table;
}

std::optional<uint8_t> ByteOfGlyph(char32_t code) {
  if (code < 0x80) return static_cast<uint8_t>(code);
  const auto& table = GlyphTable();
  const auto it = std::lower_bound(table.begin(), table.end(), GlyphByte{code, 0});
  if (it == table.end() || it->first != code) return std::nullopt;
  return it->second;
}

}  // namespace

bool LooksLikeUtf8Ansi(std::string_view bytes) {
  const std::string_view text = WithoutSauce(bytes);
  size_t high = 0, inTable = 0;
  for (size_t at = 0; at < text.size();) {
    const std::optional<char32_t> code = NextCodePoint(text, at);
    if (!code) return false;
    if (*code < 0x80) continue;
    ++high;
    inTable += ByteOfGlyph(*code).has_value();
  }
  return high > 0 && inTable * 10 >= high * 9;
}

DecodedRows DecodeUtf8AnsiFile(ImageBuffer& image, std::string_view bytes, uint8_t defaultAttr,
                               int columns, int rows) {
  const std::string_view text = WithoutSauce(bytes);
  AnsiDecoder decoder(image, defaultAttr, columns, rows);
  std::string plain;  // bytes of text waiting to be fed
  plain.reserve(4096);
  int unknown = 0;
  for (size_t at = 0; at < text.size() && !decoder.Done();) {
    const size_t start = at;
    const std::optional<char32_t> code = NextCodePoint(text, at);
    std::optional<uint8_t> byte = static_cast<uint8_t>(text[start]);
    if (code) byte = ByteOfGlyph(*code);
    if (!byte) {
      ++unknown;
      byte = '?';
    }
    if (code && *code >= 0x80 && *byte < 0x20) {
      decoder.Feed(plain);
      plain.clear();
      decoder.FeedGlyph(*byte);
    } else {
      plain += static_cast<char>(*byte);
      if (plain.size() >= 4096) {
        decoder.Feed(plain);
        plain.clear();
      }
    }
  }
  decoder.Feed(plain);
  decoder.Finish();
  DecodedRows decoded = decoder.Rows();
  decoded.unknownGlyphs = unknown;
  return decoded;
}

}  // namespace vantorel
