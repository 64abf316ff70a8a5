#include "codecs/decode_image.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "codecs/formats.h"
#include "codecs/sauce.h"

namespace vantorel {

namespace {

int DeclaredWidth(const std::optional<SauceRecord>& record) {
  return record ? SauceWidth(*record) : 0;
}

}  // namespace

int DefaultRowWidth(std::string_view bytes) {
  const int declared = DeclaredWidth(ReadSauce(bytes));
  return declared > 0 ? declared : kNewImageCols;
}

DecodedImage DecodeImage(std::string_view bytes, std::string_view name,
                         const DecodeOptions& options) {
  const FormatInfo& info = InfoOf(FormatToRead(name, bytes));
  std::optional<SauceRecord> record = ReadSauce(bytes);
  int columns = std::max(DeclaredWidth(record), kNewImageCols);
  if (info.AsksRowWidth)
    columns = options.BinaryWidth > 0 ? options.BinaryWidth : DefaultRowWidth(bytes);
  const int width = std::clamp(columns, kNewImageCols, kMaxImageCols);
  const Cell blank{' ', options.BlankAttr};
  ImageBuffer image(width, kMaxImageRows, blank);
  image.SetIce((record && SauceIce(*record)) || options.Ice);
  image.SetSauce(std::move(record));
  const DecodedRows rows = info.Decode(image, bytes, options.BlankAttr, columns);
  if (!rows.failure.empty()) return {std::nullopt, rows.failure};
  if (rows.sized)
    return {LoadedImage{std::move(image), rows.cut, rows.columnsCut, rows.unknownGlyphs}, {}};
  image.Resize(width, std::max(rows.last, kNewImageRows), blank);
  return {LoadedImage{std::move(image), rows.cut, columns > kMaxImageCols, rows.unknownGlyphs}, {}};
}

}  // namespace vantorel
