#include "app/file_tools.h"

#include <string>
#include <vector>

#include "files/ansilove_library.h"
#include "files/convert_file.h"
#include "files/font_list.h"
#include "files/logo_text.h"
#include "files/png_render.h"
#include "platform/files.h"
#include "text/strings.h"
#include "text/terminal_safe.h"

namespace vantorel {

namespace {

void Report(std::ostream& err, const std::string& file, const std::vector<std::string>& warnings) {
  for (const std::string& warning : warnings) WriteMessage(err, file + ": " + warning);
}

bool Convert(Session& s, const std::string& in, const std::string& out, FileFormat format,
             const CommandLine& line, std::ostream& err) {
  const ConvertOutcome outcome = ConvertFile(s, in, out, format, line.Width, line.TrueColour);
  Report(err, in, outcome.warnings);
  if (outcome.error.empty()) return true;
  WriteMessage(err, outcome.error);
  return false;
}

bool DrawPng(Session& s, const std::string& in, const std::string& out, const CommandLine& line,
             std::ostream& err) {
  if (!Ansilove()) {
    err << "vantorel: " << kAnsiloveMissing << "\n";
    return false;
  }
  const ReadOutcomeText read = ReadForConversion(s, in, line.Width);
  Report(err, in, read.warnings);
  std::string error = read.error;
  if (read.loaded) {
    const PngResult png = RenderPng(read.loaded->image, line.Style);
    if (!png.Error.empty())
      error = in + ": " + png.Error;
    else if (WouldWriteOver(out, in))
      error = out + " is the file to draw";
    else if (!ReplaceFile(out, png.Bytes))
      error = "cannot write " + out;
  }
  if (error.empty()) return true;
  WriteMessage(err, error);
  return false;
}

// The text drawn as Logo Text draws it in a new image, at the top left, in the settings'
// colour and the single line style, written to OUT.
bool DrawFontText(Session& s, const CommandLine& line, std::ostream& err) {
  const std::string& text = line.Files[0];
  const std::string& out = line.Files[1];
  const LoadedFont loaded = LoadFont(line.FontFile, line.FontIndex.value_or(0));
  std::string error = loaded.Error;
  if (loaded.Font) {
    const TextDrawing drawing = DrawLogo(*loaded.Font, text, s.BlankAttr(), 1);
    std::vector<std::string> warnings;
    if (drawing.Missing > 0)
      warnings.push_back(IntToStr(drawing.Missing) +
                         (drawing.Missing == 1
                              ? " character is not in the font and was left out"
                              : " characters are not in the font and were left out"));
    ImageBuffer image(kNewImageCols, kNewImageRows, s.BlankCell());
    if (PlaceDrawing(image, drawing, 1, 1))
      warnings.push_back("the drawing was cut at the image's edge (" + IntToStr(kNewImageCols) +
                         " x " + IntToStr(kNewImageRows) + ")");
    const FileFormat format = line.Format ? *line.Format : *FormatOfName(out);
    ConvertOutcome outcome = WriteImageFile(s, image, out, out, format, {}, line.TrueColour);
    Report(err, out, warnings);
    Report(err, out, outcome.warnings);
    error = outcome.error;
    if (error.empty() && drawing.Width == 0)
      error = "nothing to draw: the font has none of the text";
  }
  if (error.empty()) return true;
  err << "vantorel: " << error << "\n";
  return false;
}

}  // namespace

int RunFileTool(Session& s, const CommandLine& line, std::ostream& err) {
  const std::vector<std::string>& files = line.Files;
  bool ok = true;
  if (line.Mode == RunMode::Png) {
    ok = DrawPng(s, files[0], files[1], line, err);
  } else if (line.Mode == RunMode::FontText) {
    ok = DrawFontText(s, line, err);
  } else if (line.EachBeside) {
    for (const std::string& file : files)
      ok = Convert(s, file, ConvertedName(file, *line.Format), *line.Format, line, err) && ok;
  } else {
    const FileFormat format = line.Format ? *line.Format : *FormatOfName(files[1]);
    ok = Convert(s, files[0], files[1], format, line, err);
  }
  return ok ? 0 : 1;
}

}  // namespace vantorel
