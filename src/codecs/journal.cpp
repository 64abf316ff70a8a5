#include "codecs/journal.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <span>
#include <utility>

namespace vantorel {

namespace {

constexpr std::string_view kMagic = "VANTOREL JOURNAL";
constexpr uint16_t kVersion = 1;
constexpr uint16_t kPaletteFontVersion = 2;
constexpr uint8_t kIceFlag = 0x01;
constexpr uint8_t kPaletteFlag = 0x02;
constexpr uint8_t kFontFlag = 0x04;

uint64_t Fnv1a(std::string_view bytes) {
  uint64_t hash = 0xCBF29CE484222325u;
  for (char c : bytes) hash = (hash ^ static_cast<uint8_t>(c)) * 0x100000001B3u;
  return hash;
}

class Writer {
 public:
  void Bytes(std::string_view bytes) { out_ += bytes; }
  void Number(uint64_t value, int size) {
    for (int i = 0; i < size; ++i) out_ += static_cast<char>(value >> (8 * i));
  }
  void Text(std::string_view text) {
    Number(text.size(), 2);
    Bytes(text.substr(0, 0xFFFF));
  }
  std::string& Out() { return out_; }

 private:
  std::string out_;
};

class Reader {
 public:
  explicit Reader(std::string_view bytes) : in_(bytes) {}
  bool Bytes(size_t size, std::string_view& bytes) {
    if (size > in_.size()) return false;
    bytes = in_.substr(0, size);
    in_.remove_prefix(size);
    return true;
  }
  template <typename T>
  bool Number(T& value) {
    std::string_view bytes;
    if (!Bytes(sizeof(T), bytes)) return false;
    uint64_t v = 0;
    for (size_t i = 0; i < sizeof(T); ++i) v |= uint64_t{static_cast<uint8_t>(bytes[i])} << (8 * i);
    value = static_cast<T>(v);
    return true;
  }
  bool Text(std::string& text) {
    uint16_t size = 0;
    std::string_view bytes;
    if (!Number(size) || !Bytes(size, bytes)) return false;
    text = bytes;
    return true;
  }
  size_t Left() const { return in_.size(); }

 private:
  std::string_view in_;
};

void WriteSauce(Writer& w, const SauceRecord& r) {
  for (const std::string* text : {&r.Id, &r.Version, &r.Title, &r.Author, &r.Group, &r.Date})
    w.Text(*text);
  w.Number(r.FileSize, 4);
  w.Number(r.DataType, 1);
  w.Number(r.FileType, 1);
  for (uint16_t n : {r.TInfo1, r.TInfo2, r.TInfo3, r.TInfo4}) w.Number(n, 2);
  w.Number(r.Comments, 1);
  w.Number(r.TFlags, 1);
  w.Text(r.TInfoS);
  w.Number(r.CommentLines.size(), 2);
  for (const std::string& line : r.CommentLines) w.Text(line);
}

bool ReadSauceFields(Reader& r, SauceRecord& s) {
  for (std::string* text : {&s.Id, &s.Version, &s.Title, &s.Author, &s.Group, &s.Date})
    if (!r.Text(*text)) return false;
  if (!r.Number(s.FileSize) || !r.Number(s.DataType) || !r.Number(s.FileType)) return false;
  for (uint16_t* n : {&s.TInfo1, &s.TInfo2, &s.TInfo3, &s.TInfo4})
    if (!r.Number(*n)) return false;
  uint16_t lines = 0;
  if (!r.Number(s.Comments) || !r.Number(s.TFlags) || !r.Text(s.TInfoS) || !r.Number(lines))
    return false;
  s.CommentLines.resize(std::min<size_t>(lines, r.Left() / 2));
  if (s.CommentLines.size() != lines) return false;
  for (std::string& line : s.CommentLines)
    if (!r.Text(line)) return false;
  return true;
}

}  // namespace

std::string EncodeJournal(const JournalContent& content) {
  const ImageBuffer& image = content.Image;
  Writer w;
  w.Bytes(kMagic);
  const uint8_t flags =
      static_cast<uint8_t>((image.Ice() ? kIceFlag : 0) | (image.Palette() ? kPaletteFlag : 0) |
                           (image.Font() ? kFontFlag : 0));
  w.Number(flags > kIceFlag ? kPaletteFontVersion : kVersion, 2);
  w.Number(static_cast<uint64_t>(image.Width()), 2);
  w.Number(static_cast<uint64_t>(image.Height()), 2);
  w.Number(flags, 1);
  w.Text(content.FileName);
  w.Number(image.Sauce() ? 1 : 0, 1);
  if (image.Sauce()) WriteSauce(w, *image.Sauce());
  if (const std::optional<ImagePalette>& palette = image.Palette())
    for (const auto& colour : palette->Colours)
      for (uint8_t level : colour) w.Number(level, 1);
  if (const std::optional<ImageFont>& font = image.Font()) {
    w.Number(static_cast<uint64_t>(font->Height), 1);
    w.Number(static_cast<uint64_t>(font->Chars), 2);
    w.Bytes({reinterpret_cast<const char*>(font->Rows.data()), font->Rows.size()});
  }
  const std::span<const Cell> cells = image.Cells();
  w.Bytes({reinterpret_cast<const char*>(cells.data()), cells.size_bytes()});
  w.Number(Fnv1a(w.Out()), 8);
  return std::move(w.Out());
}

std::optional<JournalContent> DecodeJournal(std::string_view bytes) {
  if (bytes.size() < kMagic.size() + 8) return std::nullopt;
  const std::string_view body = bytes.substr(0, bytes.size() - 8);
  Reader check(bytes.substr(body.size()));
  uint64_t sum = 0;
  if (!check.Number(sum) || sum != Fnv1a(body)) return std::nullopt;

  Reader r(body);
  std::string_view magic;
  uint16_t version = 0, width = 0, height = 0;
  uint8_t flags = 0, hasSauce = 0;
  JournalContent content;
  if (!r.Bytes(kMagic.size(), magic) || magic != kMagic || !r.Number(version) ||
      (version != kVersion && version != kPaletteFontVersion) || !r.Number(width) ||
      !r.Number(height) || !r.Number(flags) ||
      (flags & ~(version == kVersion ? kIceFlag : kIceFlag | kPaletteFlag | kFontFlag)) != 0 ||
      !r.Text(content.FileName) || !r.Number(hasSauce) || hasSauce > 1)
    return std::nullopt;
  if (width < 1 || width > kMaxImageCols || height < 1 || height > kMaxImageRows)
    return std::nullopt;
  std::optional<SauceRecord> sauce;
  if (hasSauce == 1 && !ReadSauceFields(r, sauce.emplace())) return std::nullopt;
  std::optional<ImagePalette> palette;
  if (flags & kPaletteFlag)
    for (auto& colour : palette.emplace().Colours)
      for (uint8_t& level : colour)
        if (!r.Number(level) || level > 63) return std::nullopt;
  std::optional<ImageFont> font;
  if (flags & kFontFlag) {
    uint8_t fontHeight = 0;
    uint16_t chars = 0;
    std::string_view rows;
    if (!r.Number(fontHeight) || fontHeight < 1 || fontHeight > ImageFont::kMaxHeight ||
        !r.Number(chars) || (chars != 256 && chars != 512) ||
        !r.Bytes(size_t{chars} * fontHeight, rows))
      return std::nullopt;
    font = ImageFont{fontHeight, chars, std::vector<uint8_t>(rows.begin(), rows.end())};
  }
  std::string_view cells;
  const size_t cellBytes = size_t{width} * height * sizeof(Cell);
  if (!r.Bytes(cellBytes, cells) || r.Left() != 0) return std::nullopt;
  content.Image = ImageBuffer(width, height);
  std::memcpy(content.Image.Cells().data(), cells.data(), cells.size());
  content.Image.SetIce((flags & kIceFlag) != 0);
  content.Image.SetSauce(std::move(sauce));
  content.Image.SetPalette(std::move(palette));
  content.Image.SetFont(std::move(font));
  return content;
}

}  // namespace vantorel
