#include "files/read_image.h"

#include "console/input_mask.h"
#include "console/pipe_writer.h"
#include "console/prompts.h"
#include "console/strings.h"
#include "files/ansi_decoder.h"
#include "files/binary_decoder.h"
#include "files/formats.h"
#include "files/pipe_decoder.h"
#include "platform/files.h"

namespace vantorel {

namespace {

// The row width of a Binary file, 1..80; anything else, an empty answer included, is 80.
int AskBlockWidth(Console& con) {
  ClearPromptLine(con);
  ShowCursor(con);
  WritePipe(con, "|14Enter Block Size (Default is 80) : ");
  const int width = StrToInt(InputMask(con, "00", ""));
  HideCursor(con);
  return width >= 1 && width <= kNewImageCols ? width : kNewImageCols;
}

}  // namespace

ReadImageResult ReadImageFile(Session& s, const std::string& path) {
  const std::optional<std::string> bytes = ReadFile(path, kMaxImageFileBytes + 1);
  if (!bytes)
    return {std::nullopt, "|14Unable to Read from File.  It May Be Damaged or Being Used."};
  if (bytes->size() > kMaxImageFileBytes) return {std::nullopt, "|14File Too Large to Load."};

  ReadImageResult result{LoadedImage{}, {}};
  ImageBuffer& image = result.loaded->image;
  image.Fill(s.BlankCell());
  switch (DecoderFor(path)) {
    case Decoder::Binary: DecodeBinaryFile(image, *bytes, AskBlockWidth(s.console)); break;
    case Decoder::Ansi: DecodeAnsiFile(image, *bytes, s.BlankAttr()); break;
    case Decoder::Pipe: DecodePipeFile(image, *bytes, s.BlankAttr()); break;
  }
  return result;
}

}  // namespace vantorel
