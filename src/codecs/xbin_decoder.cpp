#include "codecs/xbin_decoder.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "codecs/sauce.h"
#include "codecs/xbin_header.h"

namespace vantorel {

namespace {

using xbin::RunKind;

uint16_t Word(std::string_view bytes, size_t at) {
  return static_cast<uint16_t>(static_cast<uint8_t>(bytes[at]) | static_cast<uint8_t>(bytes[at + 1])
                                                                     << 8);
}

// Reads the cells of the file into the image one at a time, dropping those outside it.
class CellSink {
 public:
  CellSink(ImageBuffer& image, int width, size_t total)
      : image_(image), width_(width), total_(total) {}
  bool Full() const { return placed_ == total_; }
  void Put(uint8_t ch, uint8_t attr) {
    const int x = static_cast<int>(placed_ % static_cast<size_t>(width_)) + 1;
    const auto y = placed_ / static_cast<size_t>(width_) + 1;
    if (x <= image_.Width() && y <= static_cast<size_t>(image_.Height()))
      image_.At(x, static_cast<int>(y)) = Cell{ch, attr};
    ++placed_;
  }

 private:
  ImageBuffer& image_;
  const int width_;
  const size_t total_;
  size_t placed_ = 0;
};

// The compressed cells; false when the data ends before every cell was given.
bool ReadRuns(std::string_view data, CellSink& sink) {
  size_t at = 0;
  const auto byte = [&] { return static_cast<uint8_t>(data[at++]); };
  while (!sink.Full()) {
    if (at >= data.size()) return false;
    const uint8_t head = byte();
    const auto kind = static_cast<RunKind>(head >> 6);
    const int length = (head & 0x3F) + 1;
    const size_t fixed = kind == RunKind::Plain ? 0 : kind == RunKind::SameCell ? 2 : 1;
    const size_t each = kind == RunKind::Plain ? 2 : kind == RunKind::SameCell ? 0 : 1;
    if (data.size() - at < fixed + each * static_cast<size_t>(length)) return false;
    uint8_t ch = 0, attr = 0;
    if (kind == RunKind::SameChar || kind == RunKind::SameCell) ch = byte();
    if (kind == RunKind::SameAttr || kind == RunKind::SameCell) attr = byte();
    for (int i = 0; i < length && !sink.Full(); ++i) {
      if (kind == RunKind::Plain || kind == RunKind::SameAttr) ch = byte();
      if (kind == RunKind::Plain || kind == RunKind::SameChar) attr = byte();
      sink.Put(ch, attr);
    }
  }
  return true;
}

DecodedRows Failure(std::string_view why) {
  DecodedRows rows;
  rows.failure = why;
  return rows;
}

// DecodeXBinFile on the bytes `data` of the file.
DecodedRows DecodeXBin(ImageBuffer& image, std::string_view data, uint8_t blankAttr);

}  // namespace

bool LooksLikeXBin(std::string_view bytes) { return bytes.starts_with(xbin::kMagic); }

DecodedRows DecodeXBinFile(ImageBuffer& image, std::string_view bytes, uint8_t blankAttr) {
  const std::string_view data = WithoutSauce(bytes);
  const DecodedRows rows = DecodeXBin(image, data, blankAttr);
  // What looked like a SAUCE record may be cells that happen to spell one: the header says
  // how many there are.
  if (!rows.failure.empty() && data.size() < bytes.size()) {
    const DecodedRows whole = DecodeXBin(image, bytes, blankAttr);
    if (whole.failure.empty()) return whole;
  }
  return rows;
}

namespace {

DecodedRows DecodeXBin(ImageBuffer& image, std::string_view data, uint8_t blankAttr) {
  if (!LooksLikeXBin(data) || data.size() < xbin::kHeaderSize)
    return Failure("The file is not an XBin file: its header is missing or cut short.");
  const int width = Word(data, 5), height = Word(data, 7);
  const auto fontHeight = static_cast<uint8_t>(data[9]);
  const auto flags = static_cast<uint8_t>(data[10]);
  if (width == 0 || height == 0) return Failure("The XBin file's width or height is 0.");
  const bool hasFont = (flags & xbin::kFontFlag) != 0;
  if (hasFont && (fontHeight == 0 || fontHeight > ImageFont::kMaxHeight))
    return Failure("The XBin file's font height is not 1 to 32.");

  size_t at = xbin::kHeaderSize;
  std::optional<ImagePalette> palette;
  if (flags & xbin::kPaletteFlag) {
    if (data.size() - at < xbin::kPaletteSize) return Failure("The XBin file ends in its palette.");
    palette.emplace();
    for (auto& colour : palette->Colours)
      for (uint8_t& level : colour) level = static_cast<uint8_t>(data[at++]) & 0x3F;
  }
  std::optional<ImageFont> font;
  if (hasFont) {
    font = ImageFont{fontHeight, (flags & xbin::kWideFontFlag) ? 512 : 256, {}};
    const size_t size = static_cast<size_t>(font->Chars) * fontHeight;
    if (data.size() - at < size) return Failure("The XBin file ends in its font.");
    font->Rows.assign(data.begin() + static_cast<std::ptrdiff_t>(at),
                      data.begin() + static_cast<std::ptrdiff_t>(at + size));
    at += size;
  }

  const size_t total = static_cast<size_t>(width) * static_cast<size_t>(height);
  const std::string_view cells = data.substr(at);
  const bool compressed = (flags & xbin::kCompressedFlag) != 0;
  if (!compressed && cells.size() < total * 2)
    return Failure("The XBin file holds fewer cells than its width and height say.");

  ImageBuffer read(std::min(width, kMaxImageCols), std::min(height, kMaxImageRows),
                   Cell{' ', blankAttr});
  CellSink sink(read, width, total);
  if (compressed) {
    if (!ReadRuns(cells, sink))
      return Failure("The XBin file's compressed cells end before its width and height say.");
  } else {
    for (size_t i = 0; i < total; ++i)
      sink.Put(static_cast<uint8_t>(cells[2 * i]), static_cast<uint8_t>(cells[2 * i + 1]));
  }
  read.SetIce((flags & xbin::kNonBlinkFlag) != 0);
  read.SetSauce(image.Sauce());
  read.SetPalette(std::move(palette));
  read.SetFont(std::move(font));
  image = std::move(read);

  DecodedRows rows;
  rows.last = image.Height();
  rows.cut = height > kMaxImageRows;
  rows.sized = true;
  rows.columnsCut = width > kMaxImageCols;
  return rows;
}

}  // namespace

}  // namespace vantorel
