#include "codecs/binary_encoder.h"

namespace vantorel {

EncodedFile EncodeBinary(const ImageBuffer& image, const EncodeRequest& r) {
  EncodedFile file;
  for (int y = r.Y1; y <= r.LastRow; ++y) {
    const auto* row = reinterpret_cast<const char*>(&image.At(r.X1, y));
    file.Bytes.append(row, static_cast<size_t>(r.X2 - r.X1 + 1) * sizeof(Cell));
  }
  return file;
}

}  // namespace vantorel
