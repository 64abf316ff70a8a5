#include "files/view_file.h"

#include <optional>

#include "console/pipe_writer.h"
#include "console/prompts.h"
#include "editor/view.h"
#include "editor/view_size.h"
#include "files/load_image.h"
#include "pc/key_codes.h"

namespace vantorel {

void ViewFile(Session& s) {
  Console& con = s.console;
  if (!s.memory.CanAllocate(s.image.Bytes())) {
    ClearPromptLine(con);
    WritePipeLn(con, "|14Not Enough Memory to Use 'View File' Feature, Aborting.");
    return;
  }
  const std::optional<ChosenImage> chosen = AskAndReadImage(s, LoadMode::View);
  con.GotoXY(1, con.StatusRow());
  con.ClrEol();
  if (chosen) {
    ClearPromptLine(con);
    WritePipe(con, "Hit Enter to Continue");
    DrawImageRows(con, chosen->loaded.image, ViewOrigin{}, 1, ViewRows(con));
    for (;;) {
      const KeyCode key = con.ReadKeyCode();
      if (!IsExtended(key) && CharOfKey(key) == chr::Enter) break;
    }
  }
  ClearPromptLine(con);
}

}  // namespace vantorel
