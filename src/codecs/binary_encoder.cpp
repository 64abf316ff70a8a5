#include "codecs/binary_encoder.h"

#include "codecs/encode_image.h"

namespace vantorel {

EncodedFile EncodeBinary(const ImageBuffer& image, const EncodeRequest& r) {
  EncodedFile file;
  const auto width = static_cast<size_t>(r.X2 - r.X1 + 1);
  const auto padding = static_cast<size_t>(FileWidth(r)) - width;
  const Cell blank{};
  for (int y = r.Y1; y <= r.LastRow; ++y) {
    const auto* row = reinterpret_cast<const char*>(&image.At(r.X1, y));
    file.Bytes.append(row, width * sizeof(Cell));
    for (size_t i = 0; i < padding; ++i)
      file.Bytes.append(reinterpret_cast<const char*>(&blank), sizeof(Cell));
  }
  return file;
}

}  // namespace vantorel
