// The Binary decoder on any bytes and any width (the first byte): no crash, no write outside
// the image, and the cells are the file's bytes.
#include <cstring>
#include <memory>

#include "editor/image_buffer.h"
#include "files/binary_decoder.h"
#include "files/sauce.h"
#include "fuzz_check.h"

using namespace vantorel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const int width = data[0] % 82;  // 0 and 81 are outside 1..80
  const std::string_view bytes = fuzz::Bytes(data + 1, size - 1);
  auto image = std::make_unique<ImageBuffer>();
  DecodeBinaryFile(*image, bytes, width);
  const int used = width < 1 ? 1 : width > 80 ? 80 : width;
  const size_t rowBytes = static_cast<size_t>(used) * 2;
  if (SauceStart(bytes) == bytes.size() && bytes.size() >= rowBytes)
    fuzz::Check(std::memcmp(image->Row(1), bytes.data(), rowBytes) == 0, "first row is the file's bytes");
  return 0;
}
