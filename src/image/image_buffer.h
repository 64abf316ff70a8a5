#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "image/palette_font.h"
#include "image/sauce_record.h"
#include "pc/attribute.h"

namespace vantorel {

// A new image (start-up, Alt-C) is 80 x 200; loading and Image Size change the size up to
// 1,000 x 10,000. The view (editor/view_size.h) shows a window's worth of it at a time.
inline constexpr int kNewImageCols = 80;
inline constexpr int kNewImageRows = 200;
inline constexpr int kMaxImageCols = 1000;
inline constexpr int kMaxImageRows = 10000;

// One image cell, laid out like a cell of the PC text screen: character, then attribute.
struct Cell {
  uint8_t Char = ' ';
  uint8_t Attr = 0x0F;
  bool operator==(const Cell&) const = default;
};
static_assert(sizeof(Cell) == 2);

// A space on black without blink: no text, and nothing a saved row needs to end with.
constexpr bool IsBlankCell(const Cell& cell) { return cell.Char == ' ' && cell.Attr <= 0x0F; }

// Height rows of Width cells in one contiguous block, row after row, so row and column
// shifts are memmoves and the Binary format is the buffer's own bytes. Coordinates are
// 1-based.
class ImageBuffer {
 public:
  ImageBuffer() : ImageBuffer(kNewImageCols, kNewImageRows) {}
  ImageBuffer(int width, int height, Cell fill = Cell{})
      : width_(width), height_(height), cells_(static_cast<size_t>(width) * height, fill) {}

  int Width() const { return width_; }
  int Height() const { return height_; }
  size_t Bytes() const { return cells_.size() * sizeof(Cell); }

  Cell& At(int x, int y) { return cells_[Index(x, y)]; }
  const Cell& At(int x, int y) const { return cells_[Index(x, y)]; }
  Cell* Row(int y) { return &cells_[Index(1, y)]; }
  const Cell* Row(int y) const { return &cells_[Index(1, y)]; }
  std::span<Cell> Cells() { return cells_; }
  std::span<const Cell> Cells() const { return cells_; }
  bool Contains(int x, int y) const { return x >= 1 && x <= width_ && y >= 1 && y <= height_; }

  // iCE colours: bit 7 of every attribute is a bright background (colours 8-15), not blink.
  bool Ice() const { return ice_; }
  void SetIce(bool ice) { ice_ = ice; }
  // The SAUCE record the picture was loaded with or given, saved with it.
  const std::optional<SauceRecord>& Sauce() const { return sauce_; }
  void SetSauce(std::optional<SauceRecord> sauce) { sauce_ = std::move(sauce); }
  // The palette and font the picture was loaded with (XBin), kept like the SAUCE record.
  const std::optional<ImagePalette>& Palette() const { return palette_; }
  void SetPalette(std::optional<ImagePalette> palette) { palette_ = std::move(palette); }
  const std::optional<ImageFont>& Font() const { return font_; }
  void SetFont(std::optional<ImageFont> font) { font_ = std::move(font); }
  // A font of 512 characters: bit 3 of the foreground picks the glyph's half.
  bool WideFont() const { return font_ && font_->Chars == 512; }
  // The same iCE mode, SAUCE record, palette and font.
  bool SameFacts(const ImageBuffer& other) const {
    return ice_ == other.ice_ && sauce_ == other.sauce_ && palette_ == other.palette_ &&
           font_ == other.font_;
  }

  void Fill(Cell cell) { std::fill(cells_.begin(), cells_.end(), cell); }
  // The image cropped or padded with `blank` to width x height, from its top left corner.
  void Resize(int width, int height, Cell blank);
  // Rows of `blank` added below to make `height` rows, if it has fewer; growing a row at a time
  // costs amortised constant time a row (for an image filled from the top).
  void Extend(int height, Cell blank) {
    if (height <= height_) return;
    cells_.resize(static_cast<size_t>(width_) * height, blank);
    height_ = height;
  }

  bool operator==(const ImageBuffer&) const = default;

 private:
  size_t Index(int x, int y) const {
    return static_cast<size_t>(y - 1) * width_ + static_cast<size_t>(x - 1);
  }

  int width_;
  int height_;
  std::vector<Cell> cells_;
  bool ice_ = false;
  std::optional<SauceRecord> sauce_;
  std::optional<ImagePalette> palette_;
  std::optional<ImageFont> font_;
};

}  // namespace vantorel
