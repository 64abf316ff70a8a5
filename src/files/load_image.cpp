#include "files/load_image.h"

#include <utility>

#include "console/pipe_writer.h"
#include "console/prompts.h"
#include "files/file_names.h"
#include "files/file_picker.h"
#include "files/formats.h"
#include "files/save_image.h"
#include "platform/files.h"

namespace vantorel {

namespace {

constexpr size_t kShownNameWidth = 60;

// How every load begins: rows 24 and 25 cleared and the cursor shown.
void StartLoad(Console& con) {
  con.GotoXY(1, 25);
  con.ClrEol();
  ClearPromptLine(con);
  ShowCursor(con);
}

// The full name of the existing file `name` names, or nothing after "File Not Found.".
std::optional<std::string> FindFile(Session& s, const std::string& name) {
  const std::string full = ResolveExistingName(ExpandPath(name));
  if (FileExists(full)) return full;
  ClearPromptLine(s.console);
  WritePipe(s.console, "|14File Not Found.");
  s.state.DrawnTop = 0;
  return std::nullopt;
}

// Reads the file `name`, when there is one, and reports on row 24.
std::optional<ChosenImage> ReadReported(Session& s, const std::optional<std::string>& name) {
  if (!name) return std::nullopt;
  Console& con = s.console;
  ReadImageResult result = ReadImageFile(s, *name);
  s.state.DrawnTop = 0;
  ClearPromptLine(con);
  if (!result.loaded) {
    WritePipe(con, result.failure);
    return std::nullopt;
  }
  WritePipe(con, "|15");
  con.Write(ShownName(BaseName(*name), kShownNameWidth));
  WritePipe(con, " |14loaded.");
  return ChosenImage{*name, std::move(*result.loaded)};
}

void TakeImage(Session& s, const std::optional<ChosenImage>& chosen) {
  if (!chosen) return;
  s.image = chosen->loaded.image;
  s.state.CurrentFileName = chosen->name;
  s.state.Modified = false;
}

}  // namespace

std::optional<std::string> AskLoadName(Session& s, LoadMode mode) {
  Console& con = s.console;
  ClearPromptLine(con);
  WritePipe(con, "|14Enter Filename <path optional> to ");
  con.Write(mode == LoadMode::Load ? "load" : "view");
  con.Write(", or Select from List Above");
  const std::string name = PickFile(s);
  HideCursor(con);
  if (name.empty()) {
    ClearPromptLine(con);
    if (mode == LoadMode::Load)
      WritePipe(con, "|14Loading");
    else
      WritePipe(con, "Viewing");
    con.Write(" Process Aborted.");
    s.state.DrawnTop = 0;
    return std::nullopt;
  }
  return FindFile(s, name);
}

std::optional<ChosenImage> AskAndReadImage(Session& s, LoadMode mode) {
  StartLoad(s.console);
  return ReadReported(s, AskLoadName(s, mode));
}

void LoadImage(Session& s) {
  StartLoad(s.console);
  OfferToSaveChanges(s);
  TakeImage(s, ReadReported(s, AskLoadName(s, LoadMode::Load)));
}

void LoadImageFile(Session& s, const std::string& name) {
  StartLoad(s.console);
  OfferToSaveChanges(s);
  const std::string named = WithDefaultExtension(name, InfoOf(kPresumedFormat).Extension);
  TakeImage(s, ReadReported(s, FindFile(s, named)));
}

}  // namespace vantorel
