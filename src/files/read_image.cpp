#include "files/read_image.h"

#include <utility>

#include "codecs/formats.h"
#include "codecs/sauce.h"
#include "console/input_mask.h"
#include "console/pipe_writer.h"
#include "console/prompts.h"
#include "pc/key_codes.h"
#include "platform/files.h"
#include "text/strings.h"

namespace vantorel {

namespace {

// The row width of a Binary file, 1..9999; anything else, an empty answer included, is the
// default. Nothing after Esc.
std::optional<int> AskBlockWidth(Console& con, int defaultWidth) {
  ClearPromptLine(con);
  ShowCursor(con);
  WritePipe(con, "|14Enter Block Size (Default is " + IntToStr(defaultWidth) + ") : ");
  const std::string answer = InputMask(con, "0000", "S");
  HideCursor(con);
  if (answer == std::string(1, chr::Esc)) return std::nullopt;
  const int width = StrToInt(answer);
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

bool AsksRowWidth(std::string_view name, std::string_view bytes) {
  if (!InfoOf(FormatToRead(name, bytes)).AsksRowWidth) return false;
  const std::optional<SauceRecord> record = ReadSauce(bytes);
  return !record || SauceWidth(*record) <= 0;
}

ReadImageResult ReadImageFile(Session& s, const std::string& path, std::optional<int> binaryWidth,
                              bool intoEdited) {
  const FileContent file = ReadRegularFile(path);
  if (file.outcome != ReadOutcome::Read)
    return {std::nullopt, std::string(ReadFailure(file.outcome))};
  if (!binaryWidth && AsksRowWidth(path, file.bytes)) {
    binaryWidth = AskBlockWidth(s.console, DefaultRowWidth(file.bytes));
    if (!binaryWidth) return {std::nullopt, {}, true};
  }
  const bool ice = intoEdited && s.image.Ice();
  DecodedImage decoded =
      DecodeImage(file.bytes, path, {binaryWidth.value_or(0), ice, s.BlankAttr()});
  if (!decoded.loaded) return {std::nullopt, "|14" + std::string(decoded.failure)};
  return {std::move(decoded.loaded), {}};
}

}  // namespace vantorel
