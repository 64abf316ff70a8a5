// The Binary decoder on any bytes and any row width (the first two bytes): no crash, no write
// outside the image, the cells are the file's bytes, and the rows it reports are the file's.
#include <algorithm>
#include <cstring>
#include <memory>

#include "codecs/binary_decoder.h"
#include "codecs/sauce.h"
#include "fuzz_check.h"
#include "image/image_buffer.h"

using namespace vantorel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const int rowCells = (data[0] << 8 | data[1]) % 520;  // 0 and above 160 included
  const std::string_view bytes = fuzz::Bytes(data + 2, size - 2);
  auto image = std::make_unique<ImageBuffer>(kMaxImageCols, kNewImageRows);
  const DecodedRows rows = DecodeBinaryRows(*image, bytes, rowCells);
  const size_t rowBytes = static_cast<size_t>(std::max(rowCells, 1)) * 2;
  const size_t fileRows = WithoutSauce(bytes).size() / rowBytes;
  fuzz::Check(rows.last == static_cast<int>(std::min<size_t>(fileRows, kNewImageRows)) &&
                  rows.cut == (fileRows > kNewImageRows),
              "the file's whole rows");
  if (SauceStart(bytes) == bytes.size() && bytes.size() >= rowBytes)
    fuzz::Check(std::memcmp(image->Row(1), bytes.data(), std::min<size_t>(rowBytes, 320)) == 0,
                "first row is the file's bytes");
  return 0;
}
