#include "editor/image_shift.h"

#include <cstring>

namespace vantorel {

namespace {

void MoveCells(Cell* to, const Cell* from, int count) {
  std::memmove(static_cast<void*>(to), from, static_cast<size_t>(count) * sizeof(Cell));
}

}  // namespace

void ShiftCellsRight(ImageBuffer& image, int x, int y) {
  if (x < kImageCols) MoveCells(&image.At(x + 1, y), &image.At(x, y), kImageCols - x);
}

void ShiftCellsLeft(ImageBuffer& image, int x, int y) {
  if (x < kImageCols) MoveCells(&image.At(x, y), &image.At(x + 1, y), kImageCols - x);
}

void ShiftRowsDown(ImageBuffer& image, int y) {
  if (y < kImageRows) MoveCells(image.Row(y + 1), image.Row(y), (kImageRows - y) * kImageCols);
}

void ShiftRowsUp(ImageBuffer& image, int y) {
  if (y < kImageRows) MoveCells(image.Row(y), image.Row(y + 1), (kImageRows - y) * kImageCols);
}

}  // namespace vantorel
