// The XBin decoder on any bytes: no crash, no hang, no write outside the image; a file it
// refuses leaves the image as it was, and one it reads is written and read back the same.
#include <memory>

#include "codecs/encode_image.h"
#include "codecs/xbin_decoder.h"
#include "codecs/xbin_encoder.h"
#include "fuzz_check.h"
#include "image/image_buffer.h"

using namespace vantorel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes = fuzz::Bytes(data, size);
  auto image = std::make_unique<ImageBuffer>(3, 2, Cell{'z', 0x12});
  const DecodedRows rows = DecodeXBinFile(*image, bytes, 0x0F);
  if (!rows.failure.empty()) {
    fuzz::Check(*image == ImageBuffer(3, 2, Cell{'z', 0x12}), "a refused file changes nothing");
    return 0;
  }
  fuzz::Check(image->Width() >= 1 && image->Width() <= kMaxImageCols && image->Height() >= 1 &&
                  image->Height() <= kMaxImageRows,
              "the size within the limits");
  const EncodeRequest request{
      .Format = FileFormat::XBin, .X2 = image->Width(), .LastRow = image->Height()};
  auto back = std::make_unique<ImageBuffer>();
  fuzz::Check(DecodeXBinFile(*back, EncodeXBin(*image, request).Bytes, 0x0F).failure.empty(),
              "its own file reads");
  fuzz::Check(*back == *image, "written and read back the same");
  return 0;
}
