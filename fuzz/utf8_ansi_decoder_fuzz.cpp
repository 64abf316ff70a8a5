// The UTF-8 ANSI decoder and its read rule on any bytes: no crash, no hang, no write outside
// the image, and no more characters counted outside the code page than the input holds.
#include <memory>

#include "codecs/utf8_ansi_decoder.h"
#include "fuzz_check.h"
#include "image/image_buffer.h"

using namespace vantorel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes = fuzz::Bytes(data, size);
  LooksLikeUtf8Ansi(bytes);
  auto image = std::make_unique<ImageBuffer>(kNewImageCols, kNewImageRows);
  const DecodedRows rows = DecodeUtf8AnsiFile(*image, bytes, 0x0F);
  fuzz::Check(rows.unknownGlyphs >= 0 && static_cast<size_t>(rows.unknownGlyphs) * 4 <= size,
              "at most one unknown character in four bytes");
  return 0;
}
