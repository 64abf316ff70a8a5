#include "files/convert_file.h"

#include <utility>

#include "codecs/encode_image.h"
#include "codecs/file_names.h"
#include "files/save_image.h"
#include "platform/files.h"
#include "text/pipe_codes.h"
#include "text/strings.h"

namespace vantorel {

namespace {

std::string Counted(int cells, const char* what) { return IntToStr(cells) + " cells " + what; }

}  // namespace

ReadOutcomeText ReadForConversion(Session& s, const std::string& path, int binaryWidth) {
  ReadImageResult result = ReadImageFile(s, NameToRead(path), binaryWidth);
  if (!result.loaded) return {std::nullopt, path + ": " + StripColorCodes(result.failure), {}};
  std::vector<std::string> warnings;
  if (result.loaded->columnsCut)
    warnings.push_back("only the first " + IntToStr(kMaxImageCols) + " columns were read");
  if (result.loaded->rowsCut)
    warnings.push_back("only the first " + IntToStr(kMaxImageRows) + " rows were read");
  if (const int unknown = result.loaded->rows.unknownGlyphs)
    warnings.push_back(IntToStr(unknown) + " characters outside code page 437 were read as ?");
  return {std::move(result.loaded), "", std::move(warnings)};
}

ConvertOutcome ConvertFile(Session& s, const std::string& in, const std::string& out,
                           FileFormat format, int binaryWidth, bool trueColour) {
  ReadOutcomeText read = ReadForConversion(s, in, binaryWidth);
  if (!read.loaded) return {read.error, {}};
  if (WouldWriteOver(out, in)) return {out + " is the file to convert", {}};
  return WriteImageFile(s, read.loaded->image, in, out, format, std::move(read.warnings),
                        trueColour);
}

ConvertOutcome WriteImageFile(Session& s, const ImageBuffer& image, const std::string& imageName,
                              const std::string& out, FileFormat format,
                              std::vector<std::string> warnings, bool trueColour) {
  EncodeRequest request = WholeImageRequest(image, format);
  if (request.LastRow == 0) return {imageName + ": the image is blank, nothing to save", {}};
  if (const std::string refusal = WidthRefusal(request); !refusal.empty())
    return {imageName + ": " + refusal, {}};
  request.ClearScreen = InfoOf(format).AsksClearScreen && s.config.ClrscrOption;
  request.TrueColour = trueColour;

  ConvertOutcome outcome{"", std::move(warnings)};
  if (const int lost = LostBrightBackgrounds(image, request))
    outcome.warnings.push_back(Counted(lost, "lose their bright background"));
  if (LosesPaletteOrFont(image, format))
    outcome.warnings.push_back("the picture's palette and font are not kept in this format");
  if (const int altered = CountUnsaveableCells(image, request))
    outcome.warnings.push_back(Counted(altered, "cannot be stored and read back differently"));
  if (FileWidth(request) > image.Width())
    outcome.warnings.push_back("a blank column was added to make the width even");
  if (!ReplaceFile(out, WholeImageBytes(image, request))) outcome.error = "cannot write " + out;
  return outcome;
}

std::string ConvertedName(const std::string& in, FileFormat format) {
  // A name with an unrecognised ending keeps it, since the new extension is added after the whole
  // name.
  if (FormatOfName(in)) return ProposedSaveName(in, format);
  return in + ExtensionInCaseOf(BaseName(in), InfoOf(format).Extension);
}

}  // namespace vantorel
