#include "files/binary_decoder.h"

#include <algorithm>
#include <cstring>

#include "files/sauce.h"

namespace vantorel {

DecodedRows DecodeBinaryRows(ImageBuffer& image, std::string_view bytes, int rowCells) {
  const size_t rowBytes = static_cast<size_t>(std::max(rowCells, 1)) * sizeof(Cell);
  const size_t keptBytes = std::min(rowBytes, static_cast<size_t>(image.Width()) * sizeof(Cell));
  // The byte 26 that usually precedes a SAUCE record is left in: it can only make a
  // partial row, which is not read.
  const std::string_view cells = WithoutSauce(bytes);
  const size_t fileRows = cells.size() / rowBytes;
  const int rows = static_cast<int>(std::min(fileRows, static_cast<size_t>(image.Height())));
  for (int r = 0; r < rows; ++r)
    std::memcpy(image.Row(r + 1), cells.data() + static_cast<size_t>(r) * rowBytes, keptBytes);
  return {rows, fileRows > static_cast<size_t>(rows)};
}

DecodedRows DecodeBinaryFile(ImageBuffer& image, std::string_view bytes, int width) {
  return DecodeBinaryRows(image, bytes, std::clamp(width, 1, image.Width()));
}

}  // namespace vantorel
