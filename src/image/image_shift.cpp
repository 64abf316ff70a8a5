#include "image/image_shift.h"

#include <cstring>

namespace vantorel {

namespace {

void MoveCells(Cell* to, const Cell* from, int count) {
  std::memmove(static_cast<void*>(to), from, static_cast<size_t>(count) * sizeof(Cell));
}

}  // namespace

void ShiftCellsRight(ImageBuffer& image, int x, int y, int last) {
  const int w = last == 0 ? image.Width() : last;
  if (x < w) MoveCells(&image.At(x + 1, y), &image.At(x, y), w - x);
}

void ShiftCellsLeft(ImageBuffer& image, int x, int y, int last) {
  const int w = last == 0 ? image.Width() : last;
  if (x < w) MoveCells(&image.At(x, y), &image.At(x + 1, y), w - x);
}

void ShiftRowsDown(ImageBuffer& image, int y) {
  const int h = image.Height();
  if (y < h) MoveCells(image.Row(y + 1), image.Row(y), (h - y) * image.Width());
}

void ShiftRowsUp(ImageBuffer& image, int y) {
  const int h = image.Height();
  if (y < h) MoveCells(image.Row(y), image.Row(y + 1), (h - y) * image.Width());
}

}  // namespace vantorel
