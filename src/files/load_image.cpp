#include "files/load_image.h"

#include <optional>

#include "console/input_mask.h"
#include "console/pipe_writer.h"
#include "console/prompts.h"
#include "console/strings.h"
#include "editor/view.h"
#include "files/ansi_decoder.h"
#include "files/binary_decoder.h"
#include "files/file_names.h"
#include "files/file_picker.h"
#include "files/formats.h"
#include "files/pipe_decoder.h"
#include "files/save_image.h"
#include "platform/files.h"

namespace vantorel {

namespace {

constexpr size_t kShownNameWidth = 60;

// The row width of a Binary file, 1..80; anything else, an empty answer included, is 80.
int AskBlockWidth(Console& con) {
  ClearPromptLine(con);
  ShowCursor(con);
  WritePipe(con, "|14Enter Block Size (Default is 80) : ");
  const int width = StrToInt(InputMask(con, "00", ""));
  HideCursor(con);
  return width >= 1 && width <= kImageCols ? width : kImageCols;
}

}  // namespace

std::string AskLoadName(Session& s, LoadMode mode) {
  Console& con = s.console;
  s.fileFound = false;
  std::string name;
  if (!s.loadName.empty()) {
    name = WithDefaultExtension(s.loadName, InfoOf(kPresumedFormat).Extension);
  } else {
    ClearPromptLine(con);
    WritePipe(con, "|14Enter Filename <path optional> to ");
    con.Write(mode == LoadMode::Load ? "load" : "view");
    con.Write(", or Select from List Above");
    name = PickFile(s);
    HideCursor(con);
    if (name.empty()) {
      ClearPromptLine(con);
      if (mode == LoadMode::Load)
        WritePipe(con, "|14Loading");
      else
        WritePipe(con, "Viewing");
      con.Write(" Process Aborted.");
      s.state.DrawnTop = 0;
      return "";
    }
  }
  const std::string full = ResolveExistingName(ExpandPath(name));
  if (!FileExists(full)) {
    ClearPromptLine(con);
    WritePipe(con, "|14File Not Found.");
    s.state.DrawnTop = 0;
    return "";
  }
  s.fileFound = true;
  return full;
}

void LoadImage(Session& s, LoadMode mode) {
  Console& con = s.console;
  EditorState& e = s.state;
  con.GotoXY(1, 25);
  con.ClrEol();
  ClearPromptLine(con);
  ShowCursor(con);
  if (mode == LoadMode::Load) OfferToSaveChanges(s);

  const std::string name = AskLoadName(s, mode);
  if (!s.fileFound) return;
  // Read before the image is cleared, so that a file that fails now costs nothing.
  const std::optional<std::string> bytes = ReadFile(name, kMaxImageFileBytes + 1);
  if (!bytes || bytes->size() > kMaxImageFileBytes) {
    s.fileFound = false;
    e.DrawnTop = 0;
    ClearPromptLine(con);
    WritePipe(con, bytes ? "|14File Too Large to Load."
                         : "|14Unable to Read from File.  It May Be Damaged or Being Used.");
    return;
  }

  ClearImage(s);
  if (mode == LoadMode::Load) e.CurrentFileName = name;
  switch (DecoderFor(name)) {
    case Decoder::Binary: DecodeBinaryFile(s.image, *bytes, AskBlockWidth(con)); break;
    case Decoder::Ansi: DecodeAnsiFile(s.image, *bytes, s.BlankAttr()); break;
    case Decoder::Pipe: DecodePipeFile(s.image, *bytes, s.BlankAttr()); break;
  }
  e.DrawnTop = 0;
  ClearPromptLine(con);
  WritePipe(con, "|15");
  con.Write(ShownName(BaseName(name), kShownNameWidth));
  WritePipe(con, " |14loaded.");
  e.Modified = false;
}

}  // namespace vantorel
