#include "editor/flood_fill.h"

#include "editor/half_block.h"

namespace vantorel {

namespace {

constexpr uint8_t kSpace = ' ';
constexpr uint32_t kSolid = 0x10000;  // a look that is one colour

}  // namespace

std::vector<uint8_t> ConnectedRegion(std::span<const uint32_t> looks, int width, int seed) {
  const int count = static_cast<int>(looks.size());
  std::vector<uint8_t> inside(looks.size(), 0);
  if (seed < 0 || seed >= count || width <= 0) return inside;
  const int height = count / width;
  const uint32_t look = looks[seed];
  auto joins = [&](int i) { return !inside[i] && looks[i] == look; };
  std::vector<int> stack{seed};
  while (!stack.empty()) {
    const int at = stack.back();
    stack.pop_back();
    if (!joins(at)) continue;
    const int y = at / width, rowStart = y * width;
    int left = at, right = at;
    while (left > rowStart && joins(left - 1)) --left;
    while (right < rowStart + width - 1 && joins(right + 1)) ++right;
    for (int i = left; i <= right; ++i) inside[i] = 1;
    // One seed for each run of joining places above and below the span.
    for (const int ny : {y - 1, y + 1}) {
      if (ny < 0 || ny >= height) continue;
      const int offset = (ny - y) * width;
      bool inRun = false;
      for (int i = left; i <= right; ++i) {
        const bool j = joins(i + offset);
        if (j && !inRun) stack.push_back(i + offset);
        inRun = j;
      }
    }
  }
  return inside;
}

uint32_t CellLook(Cell cell, bool ice) {
  if (cell.Char == kSpace) return kSolid | static_cast<uint32_t>(Background(cell.Attr, ice));
  if (cell.Char == kFullBlock) return kSolid | static_cast<uint32_t>(Foreground(cell.Attr));
  return static_cast<uint32_t>(cell.Char) << 8 | cell.Attr;
}

std::vector<uint32_t> CellLooks(const ImageBuffer& image) {
  std::vector<uint32_t> looks;
  looks.reserve(image.Cells().size());
  for (const Cell& c : image.Cells()) looks.push_back(CellLook(c, image.Ice()));
  return looks;
}

std::vector<uint32_t> HalfLooks(const ImageBuffer& image) {
  const int width = image.Width();
  std::vector<uint32_t> looks(static_cast<size_t>(width) * 2 * image.Height());
  for (int y = 1; y <= image.Height(); ++y) {
    const Cell* row = image.Row(y);
    uint32_t* upper = &looks[static_cast<size_t>(2 * (y - 1)) * width];
    for (int x = 0; x < width; ++x) {
      const Halves h = ReadHalves(row[x], image.Ice());
      upper[x] = static_cast<uint32_t>(h.Upper);
      upper[x + width] = static_cast<uint32_t>(h.Lower);
    }
  }
  return looks;
}

namespace {

std::vector<uint8_t> RegionsOf(std::span<const uint32_t> looks, int width, int row,
                               std::span<const int> seeds) {
  std::vector<uint8_t> inside(looks.size(), 0);
  for (const int x : seeds) {
    const std::vector<uint8_t> region = ConnectedRegion(looks, width, row * width + x - 1);
    for (size_t i = 0; i < inside.size(); ++i) inside[i] |= region[i];
  }
  return inside;
}

}  // namespace

void FillCells(ImageBuffer& image, int y, std::span<const int> seeds, FillWith what, uint8_t ch,
               uint8_t attr) {
  const std::vector<uint8_t> inside = RegionsOf(CellLooks(image), image.Width(), y - 1, seeds);
  std::span<Cell> cells = image.Cells();
  for (size_t i = 0; i < cells.size(); ++i) {
    if (!inside[i]) continue;
    if (what != FillWith::Attribute) cells[i].Char = ch;
    if (what != FillWith::Character) cells[i].Attr = attr;
  }
}

void FillHalves(ImageBuffer& image, int halfRow, std::span<const int> seeds, int colour) {
  const int width = image.Width();
  const std::vector<uint8_t> inside = RegionsOf(HalfLooks(image), width, halfRow, seeds);
  for (int y = 1; y <= image.Height(); ++y) {
    const uint8_t* upper = &inside[static_cast<size_t>(2 * (y - 1)) * width];
    const uint8_t* lower = upper + width;
    Cell* row = image.Row(y);
    for (int x = 0; x < width; ++x) {
      if (!upper[x] && !lower[x]) continue;
      Halves h = ReadHalves(row[x], image.Ice());
      if (upper[x]) h.Upper = colour;
      if (lower[x]) h.Lower = colour;
      row[x] = ComposeHalves(h, image.Ice(), upper[x] ? Half::Upper : Half::Lower);
    }
  }
}

}  // namespace vantorel
