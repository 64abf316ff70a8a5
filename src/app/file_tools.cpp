#include "app/file_tools.h"

#include <string>
#include <vector>

#include "files/convert_file.h"
#include "files/png_render.h"
#include "platform/files.h"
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

}  // namespace

int RunFileTool(Session& s, const CommandLine& line, std::ostream& err) {
  const std::vector<std::string>& files = line.Files;
  bool ok = true;
  if (line.Mode == RunMode::Png) {
    ok = DrawPng(s, files[0], files[1], line, err);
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
