#include "files/read_image.h"

#include <utility>

#include "codecs/formats.h"
#include "console/input_mask.h"
#include "console/pipe_writer.h"
#include "console/prompts.h"
#include "platform/files.h"
#include "text/strings.h"

namespace vantorel {

namespace {

// The row width of a Binary file, 1..9999; anything else, an empty answer included, is the
// default.
int AskBlockWidth(Console& con, int defaultWidth) {
  ClearPromptLine(con);
  ShowCursor(con);
  WritePipe(con, "|14Enter Block Size (Default is " + IntToStr(defaultWidth) + ") : ");
  const int width = StrToInt(InputMask(con, "0000", ""));
  HideCursor(con);
  return width >= 1 && width <= kMaxFileWidth ? width : defaultWidth;
}

}  // namespace

std::string_view ReadFailure(ReadOutcome outcome) {
  switch (outcome) {
    case ReadOutcome::Missing: return "|14File Not Found.";
    case ReadOutcome::Denied: return "|14Permission Denied.";
    case ReadOutcome::NotRegular: return "|14Not a Regular File.";
    case ReadOutcome::TooLarge: return "|14File Too Large to Load.";
    case ReadOutcome::Read:
    case ReadOutcome::Failed: break;
  }
  return "|14Unable to Read from File.  It May Be Damaged or Being Used.";
}

ReadImageResult ReadImageFile(Session& s, const std::string& path, std::optional<int> binaryWidth,
                              bool intoEdited) {
  const FileContent file = ReadRegularFile(path);
  if (file.outcome != ReadOutcome::Read)
    return {std::nullopt, std::string(ReadFailure(file.outcome))};
  if (!binaryWidth && InfoOf(FormatToRead(path, file.bytes)).AsksRowWidth)
    binaryWidth = AskBlockWidth(s.console, DefaultRowWidth(file.bytes));
  const bool ice = intoEdited && s.image.Ice();
  DecodedImage decoded =
      DecodeImage(file.bytes, path, {binaryWidth.value_or(0), ice, s.BlankAttr()});
  if (!decoded.loaded) return {std::nullopt, "|14" + std::string(decoded.failure)};
  return {std::move(decoded.loaded), {}};
}

}  // namespace vantorel
