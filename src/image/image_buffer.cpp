#include "image/image_buffer.h"

#include <algorithm>

namespace vantorel {

void ImageBuffer::Resize(int width, int height, Cell blank) {
  if (width == width_ && height == height_) return;
  ImageBuffer resized(width, height, blank);
  resized.ice_ = ice_;
  resized.sauce_ = sauce_;
  resized.palette_ = palette_;
  resized.font_ = font_;
  const int cols = std::min(width, width_);
  for (int y = 1; y <= std::min(height, height_); ++y) std::copy_n(Row(y), cols, resized.Row(y));
  *this = std::move(resized);
}

}  // namespace vantorel
