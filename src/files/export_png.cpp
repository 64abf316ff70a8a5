#include "files/export_png.h"

#include "codecs/file_names.h"
#include "codecs/formats.h"
#include "console/pipe_writer.h"
#include "console/prompts.h"
#include "files/ansilove_library.h"
#include "files/png_render.h"
#include "files/save_image.h"
#include "platform/files.h"
#include "text/strings.h"

namespace vantorel {

namespace {

constexpr size_t kShownNameWidth = 36;

}  // namespace

std::string ProposedPngName(std::string_view currentName) {
  if (currentName.empty()) return "";
  const std::string base = BaseName(currentName);
  const std::string_view dir = currentName.substr(0, currentName.size() - base.size());
  // For art/logo.ans the folder is art/ and the result art/logo.png; a base with no known format's
  // extension keeps all its dots.
  return std::string(dir) + (FormatOfName(base) ? StripExtension(base) : base) + ".png";
}

void ExportPng(Session& s) {
  Console& con = s.console;
  if (!Ansilove()) {
    ClearPromptLine(con);
    WritePipe(con, std::string("|14") + kAnsiloveMissing);
    return;
  }
  const PngResult png = RenderPng(s.image, PngStyle{});
  ClearPromptLine(con);
  if (!png.Error.empty()) {
    WritePipe(con, "|14Unable to Export: ");
    con.Write(ShownName(png.Error, static_cast<size_t>(con.Cols() - con.WhereX())));
    return;
  }
  ShowCursor(con);
  const std::string name = AskNameToWrite(s, ProposedPngName(s.state.CurrentFileName), ".png");
  HideCursor(con);
  if (name.empty() || RefusedAsImagesOwnFile(s, name)) return;
  ClearPromptLine(con);
  if (!ReplaceFile(name, png.Bytes)) {
    WritePipe(con, "|14Unable to Write to File.  Invalid Path/Filename or It's Being Used.");
    return;
  }
  WritePipe(con, "|15");
  con.Write(ShownName(BaseName(name), kShownNameWidth));
  WritePipe(con, " |14exported as a picture.");
}

}  // namespace vantorel
