#include "codecs/binary_decoder.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "codecs/sauce.h"

namespace vantorel {

namespace {

// The bytes before the SAUCE metadata, less the byte 26 before it when the record's
// FileSize says the data ends there. Without that, a byte 26 is left in (an attribute of 26
// may end the data): after whole rows it only makes a partial row, which is not read.
std::string_view CellBytes(std::string_view bytes) {
  const size_t start = SauceStart(bytes);
  const std::optional<SauceRecord> record = ReadSauce(bytes);
  if (record && start > 0 && bytes[start - 1] == '\x1a' && record->FileSize == start - 1)
    return bytes.substr(0, start - 1);
  return bytes.substr(0, start);
}

}  // namespace

DecodedRows DecodeBinaryRows(ImageBuffer& image, std::string_view bytes, int rowCells, int rows,
                             Cell blank) {
  const size_t rowBytes = static_cast<size_t>(std::max(rowCells, 1)) * sizeof(Cell);
  const size_t keptBytes = std::min(rowBytes, static_cast<size_t>(image.Width()) * sizeof(Cell));
  const std::string_view cells = CellBytes(bytes);
  const size_t fileRows = cells.size() / rowBytes;
  const size_t limit = static_cast<size_t>(std::max(rows, image.Height()));
  const int read = static_cast<int>(std::min(fileRows, limit));
  image.Extend(read, blank);
  for (int r = 0; r < read; ++r)
    std::memcpy(image.Row(r + 1), cells.data() + static_cast<size_t>(r) * rowBytes, keptBytes);
  return {read, fileRows > static_cast<size_t>(read)};
}

DecodedRows DecodeBinaryFile(ImageBuffer& image, std::string_view bytes, int width) {
  return DecodeBinaryRows(image, bytes, std::clamp(width, 1, image.Width()));
}

}  // namespace vantorel
