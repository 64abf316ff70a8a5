#include "codecs/tdf_font.h"

#include "text/strings.h"

namespace vantorel {

namespace {

constexpr std::string_view kSignature = "\x13TheDraw FONTS file\x1A";
constexpr std::string_view kFontMark = std::string_view("\x55\xAA\x00\xFF", 4);
// A font's header: the mark, the name's length and 12 bytes of name, 4 unused bytes, the
// type, the spacing, the size of the glyph data and 94 offsets into it.
constexpr size_t kNameAt = 4, kNameBytes = 12, kTypeAt = 21, kSpacingAt = 22, kSizeAt = 23,
                 kOffsetsAt = 25, kHeaderBytes = kOffsetsAt + 2 * kTdfGlyphs;
constexpr uint16_t kNoGlyph = 0xFFFF;
constexpr uint8_t kRowEnd = 0x0D, kGlyphEnd = 0x00, kDescender = 0x26;

uint8_t Byte(std::string_view bytes, size_t at) { return static_cast<uint8_t>(bytes[at]); }

uint16_t Word(std::string_view bytes, size_t at) {
  return static_cast<uint16_t>(Byte(bytes, at) | Byte(bytes, at + 1) << 8);
}

std::string GlyphName(int index) {
  return "the glyph of '" + std::string(1, static_cast<char>('!' + index)) + "'";
}

// The glyph at `at` of a font's data, or why it cannot be read.
std::optional<TdfGlyph> ReadGlyph(std::string_view data, size_t at, bool colour,
                                  std::string& error) {
  if (at + 2 > data.size()) {
    error = "starts past the font's data";
    return std::nullopt;
  }
  TdfGlyph glyph;
  glyph.Width = Byte(data, at);
  glyph.Height = Byte(data, at + 1);
  if (glyph.Width > kTdfMaxWidth || glyph.Height > kTdfMaxHeight) {
    error = "is " + IntToStr(glyph.Width) + " x " + IntToStr(glyph.Height) + " (at most " +
            IntToStr(kTdfMaxWidth) + " x " + IntToStr(kTdfMaxHeight) + ")";
    return std::nullopt;
  }
  std::vector<TdfCell> row;
  bool marked = false;
  auto endRow = [&]() {
    if (marked) {
      ++glyph.DescenderRows;
    } else if (glyph.DescenderRows > 0) {
      return false;  // a row after the descender
    }
    glyph.Rows.push_back(std::move(row));
    row.clear();
    marked = false;
    return true;
  };
  for (size_t p = at + 2;;) {
    if (p >= data.size()) {
      error = "is cut short";
      return std::nullopt;
    }
    const uint8_t ch = Byte(data, p);
    if (ch == kDescender && p + 1 < data.size() &&
        (Byte(data, p + 1) == kRowEnd || Byte(data, p + 1) == kGlyphEnd)) {
      marked = true;
      ++p;
      continue;
    }
    if (ch == kRowEnd || ch == kGlyphEnd) {
      // The empty row a glyph may end with after its last row end is no row.
      const bool last = ch == kGlyphEnd;
      if (!(last && row.empty() && !marked) && !endRow()) {
        error = "has a row below its descender";
        return std::nullopt;
      }
      if (static_cast<int>(glyph.Rows.size()) - glyph.DescenderRows > glyph.Height ||
          static_cast<int>(glyph.Rows.size()) > kTdfMaxHeight) {
        error = "has more rows than its height of " + IntToStr(glyph.Height);
        return std::nullopt;
      }
      if (last) return glyph;
      ++p;
      continue;
    }
    TdfCell cell{ch, 0};
    if (colour) {
      if (p + 1 >= data.size()) {
        error = "is cut short";
        return std::nullopt;
      }
      cell.Attr = Byte(data, p + 1);
    }
    p += colour ? 2 : 1;
    if (static_cast<int>(row.size()) == glyph.Width) {
      error = "has a row wider than its width of " + IntToStr(glyph.Width);
      return std::nullopt;
    }
    row.push_back(cell);
  }
}

// The font whose header starts at `at`; `next` becomes the offset after its data.
std::optional<TdfFont> ReadFont(std::string_view bytes, size_t at, size_t& next,
                                std::string& error) {
  if (at + kHeaderBytes > bytes.size()) {
    error = "its header is cut short";
    return std::nullopt;
  }
  TdfFont font;
  const size_t nameLength = std::min<size_t>(Byte(bytes, at + kNameAt), kNameBytes);
  const std::string_view name = bytes.substr(at + kNameAt + 1, nameLength);
  font.Name = std::string(name.substr(0, name.find('\0')));
  const uint8_t type = Byte(bytes, at + kTypeAt);
  if (type > static_cast<uint8_t>(TdfType::Colour)) {
    error = "its type " + IntToStr(type) + " is none of outline (0), block (1), colour (2)";
    return std::nullopt;
  }
  font.Type = static_cast<TdfType>(type);
  font.Spacing = std::min<int>(Byte(bytes, at + kSpacingAt), kTdfMaxWidth);
  const size_t size = Word(bytes, at + kSizeAt);
  const size_t dataAt = at + kHeaderBytes;
  if (dataAt + size > bytes.size()) {
    error = "its glyph data is cut short";
    return std::nullopt;
  }
  const std::string_view data = bytes.substr(dataAt, size);
  for (int i = 0; i < kTdfGlyphs; ++i) {
    const uint16_t offset = Word(bytes, at + kOffsetsAt + 2 * static_cast<size_t>(i));
    if (offset == kNoGlyph) continue;
    std::string why;
    font.Glyphs[i] = ReadGlyph(data, offset, font.Type == TdfType::Colour, why);
    if (!font.Glyphs[i]) {
      error = GlyphName(i) + " " + why;
      return std::nullopt;
    }
  }
  next = dataAt + size;
  return font;
}

}  // namespace

const TdfGlyph* TdfFont::GlyphOf(uint8_t ch) const {
  if (ch < '!' || ch > '~') return nullptr;
  const std::optional<TdfGlyph>& glyph = Glyphs[ch - '!'];
  return glyph ? &*glyph : nullptr;
}

TdfFile ReadTdfFile(std::string_view bytes) {
  TdfFile file;
  if (!bytes.starts_with(kSignature)) return {{}, "not a TDF font file (no TDF signature)"};
  size_t at = kSignature.size();
  // Fonts follow one another, each starting with its mark; anything else ends the list.
  while (bytes.substr(at).starts_with(kFontMark)) {
    std::string error;
    size_t next = at;
    std::optional<TdfFont> font = ReadFont(bytes, at, next, error);
    if (!font)
      return {{}, "font " + IntToStr(static_cast<int>(file.Fonts.size()) + 1) + ": " + error};
    file.Fonts.push_back(std::move(*font));
    at = next;
    // A zero byte may stand between the fonts.
    if (at < bytes.size() && bytes[at] == '\0' && bytes.substr(at + 1).starts_with(kFontMark)) ++at;
  }
  if (file.Fonts.empty()) return {{}, "the TDF file holds no font"};
  return file;
}

}  // namespace vantorel
