#include "files/read_image.h"

#include <algorithm>
#include <utility>

#include "codecs/ansi_decoder.h"
#include "codecs/binary_decoder.h"
#include "codecs/formats.h"
#include "codecs/pipe_decoder.h"
#include "codecs/sauce.h"
#include "console/input_mask.h"
#include "console/pipe_writer.h"
#include "console/prompts.h"
#include "platform/files.h"
#include "text/strings.h"

namespace vantorel {

namespace {

// The row width of a Binary file, 1..160; anything else, an empty answer included, is the
// default.
int AskBlockWidth(Console& con, int defaultWidth) {
  ClearPromptLine(con);
  ShowCursor(con);
  WritePipe(con, "|14Enter Block Size (Default is " + IntToStr(defaultWidth) + ") : ");
  const int width = StrToInt(InputMask(con, "000", ""));
  HideCursor(con);
  return width >= 1 && width <= kMaxImageCols ? width : defaultWidth;
}

}  // namespace

ReadImageResult ReadImageFile(Session& s, const std::string& path, std::optional<int> binaryWidth) {
  const FileContent file = ReadRegularFile(path);
  if (file.outcome == ReadOutcome::TooLarge) return {std::nullopt, "|14File Too Large to Load."};
  if (file.outcome != ReadOutcome::Read)
    return {std::nullopt, "|14Unable to Read from File.  It May Be Damaged or Being Used."};

  const Decoder decoder = DecoderFor(path, file.bytes);
  std::optional<SauceRecord> record = ReadSauce(file.bytes);
  const int declared = record ? SauceWidth(*record) : 0;
  const int defaultBinaryWidth = declared > 0 ? declared : kNewImageCols;
  int columns = std::max(declared, kNewImageCols);
  if (decoder == Decoder::Binary)
    columns = !binaryWidth       ? AskBlockWidth(s.console, defaultBinaryWidth)
              : *binaryWidth > 0 ? *binaryWidth
                                 : defaultBinaryWidth;
  const int width = std::clamp(columns, kNewImageCols, kMaxImageCols);
  ImageBuffer image(width, kMaxImageRows, s.BlankCell());
  // A file read while the edited image shows iCE colours is read as iCE too.
  image.SetIce((record && SauceIce(*record)) || s.image.Ice());
  image.SetSauce(std::move(record));
  DecodedRows rows;
  switch (decoder) {
    case Decoder::Binary: rows = DecodeBinaryRows(image, file.bytes, columns); break;
    case Decoder::Ansi: rows = DecodeAnsiFile(image, file.bytes, s.BlankAttr(), columns); break;
    case Decoder::Pipe: rows = DecodePipeFile(image, file.bytes, s.BlankAttr()); break;
  }
  image.Resize(width, std::max(rows.last, kNewImageRows), s.BlankCell());
  return {LoadedImage{std::move(image), rows.cut, columns > kMaxImageCols, decoder}, {}};
}

}  // namespace vantorel
