#include "image/flip.h"

#include <algorithm>

#include "pc/char_twins.h"

namespace vantorel {

namespace {

template <uint8_t (*Twin)(uint8_t)>
void TurnChars(Cell* from, Cell* to) {
  for (Cell* c = from; c != to; ++c) c->Char = Twin(c->Char);
}

}  // namespace

void FlipHorizontally(ImageBuffer& image, int x1, int y1, int x2, int y2) {
  for (int y = y1; y <= y2; ++y) {
    Cell* first = &image.At(x1, y);
    Cell* end = first + (x2 - x1 + 1);
    std::reverse(first, end);
    TurnChars<LeftRightTwin>(first, end);
  }
}

void FlipVertically(ImageBuffer& image, int x1, int y1, int x2, int y2) {
  const int width = x2 - x1 + 1;
  for (int top = y1, bottom = y2; top < bottom; ++top, --bottom)
    std::swap_ranges(&image.At(x1, top), &image.At(x1, top) + width, &image.At(x1, bottom));
  for (int y = y1; y <= y2; ++y)
    TurnChars<TopBottomTwin>(&image.At(x1, y), &image.At(x1, y) + width);
}

}  // namespace vantorel
