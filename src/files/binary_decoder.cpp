#include "files/binary_decoder.h"

#include <algorithm>
#include <cstring>

#include "files/sauce.h"

namespace vantorel {

void DecodeBinaryFile(ImageBuffer& image, std::string_view bytes, int width) {
  width = std::clamp(width, 1, image.Width());
  const size_t rowBytes = static_cast<size_t>(width) * sizeof(Cell);
  // The byte 26 that usually precedes a SAUCE record is left in: it can only make a
  // partial row, which is not read.
  const std::string_view cells = WithoutSauce(bytes);
  const size_t rows = std::min(cells.size() / rowBytes, static_cast<size_t>(image.Height()));
  for (size_t r = 0; r < rows; ++r)
    std::memcpy(image.Row(static_cast<int>(r) + 1), cells.data() + r * rowBytes, rowBytes);
}

}  // namespace vantorel
