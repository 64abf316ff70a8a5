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
  const FileFormat format = FormatToRead(name, bytes);
  const FormatInfo& info = InfoOf(format);
  const std::optional<SauceRecord> record = ReadSauce(bytes);
  int columns = DeclaredWidth(record) > 0 ? DeclaredWidth(record) : kNewImageCols;
  if (info.AsksRowWidth)
    columns = options.BinaryWidth > 0 ? options.BinaryWidth : DefaultRowWidth(bytes);
  if (info.WidthFromLines) columns = std::max(columns, kNewImageCols);
  const Cell blank{' ', options.BlankAttr};
  const auto decode = [&](int width) {
    // As tall as an image can be, but only as far down as the file reaches is made.
    LoadedImage loaded{ImageBuffer(width, kNewImageRows, blank)};
    loaded.image.SetIce((record && SauceIce(*record)) || options.Ice);
    loaded.image.SetSauce(record);
    loaded.rows = info.Decode(loaded.image, bytes, options.BlankAttr, columns, kMaxImageRows);
    return loaded;
  };
  LoadedImage loaded = decode(std::min(columns, kMaxImageCols));
  if (!loaded.rows.failure.empty()) return {std::nullopt, loaded.rows.failure};
  if (loaded.rows.sized) {
    loaded.rowsCut = loaded.rows.cut;
    loaded.columnsCut = loaded.rows.columnsCut;
    return {std::move(loaded), {}};
  }
  // A text file is as wide as its longest line: decoded again when a line was longer.
  if (info.WidthFromLines && loaded.rows.widest > columns) {
    columns = loaded.rows.widest;
    loaded = decode(std::min(columns, kMaxImageCols));
  }
  const int width = loaded.image.Width();
  loaded.image.Resize(width, std::max(loaded.rows.last, kNewImageRows), blank);
  loaded.rowsCut = loaded.rows.cut;
  loaded.columnsCut = std::max(columns, loaded.rows.widest) > kMaxImageCols;
  loaded.readAs = format;
  return {std::move(loaded), {}};
}

}  // namespace vantorel
