#include "files/view_file.h"

#include <memory>

#include "console/pipe_writer.h"
#include "console/prompts.h"
#include "editor/view.h"
#include "files/load_image.h"
#include "platform/key_codes.h"

namespace vantorel {

void ViewFile(Session& s) {
  Console& con = s.console;
  EditorState& e = s.state;
  if (!s.memory.CanAllocate(sizeof(ImageBuffer))) {
    ClearPromptLine(con);
    WritePipeLn(con, "|14Not Enough Memory to Use 'View File' Feature, Aborting.");
    return;
  }
  const auto viewCopy = std::make_unique<ImageBuffer>(s.image);
  const std::string keptName = e.CurrentFileName;
  const bool keptModified = e.Modified;

  LoadImage(s, LoadMode::View);
  con.GotoXY(1, 25);
  con.ClrEol();
  if (s.fileFound) {
    const int keptTop = e.TopLine;
    e.TopLine = 1;
    ClearPromptLine(con);
    WritePipe(con, "Hit Enter to Continue");
    Redraw(s);
    for (;;) {
      const KeyCode key = con.ReadKeyCode();
      if (!IsExtended(key) && CharOfKey(key) == chr::Enter) break;
    }
    e.TopLine = keptTop;
    s.image = *viewCopy;
  }
  e.CurrentFileName = keptName;
  e.Modified = keptModified;
  ClearPromptLine(con);
}

}  // namespace vantorel
