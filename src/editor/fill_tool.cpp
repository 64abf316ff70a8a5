#include "editor/fill_tool.h"

#include <optional>
#include <vector>

#include "console/pipe_writer.h"
#include "console/prompts.h"
#include "editor/char_prompt.h"
#include "editor/flood_fill.h"
#include "editor/half_block.h"
#include "editor/mirror_mode.h"
#include "editor/status_line.h"
#include "editor/view_position.h"
#include "pc/key_codes.h"

namespace vantorel {

namespace {

// The question of row 24; nothing after Esc.
std::optional<FillWith> AskFillWith(Session& s) {
  Console& con = s.console;
  ClearPromptLine(con);
  WritePipe(con, "|14Fill with: |11C|14)haracter |11A|14)ttribute |11B|14)oth (Enter for Both) ");
  const int promptX = con.WhereX();
  ShowCursor(con);
  std::optional<FillWith> what;
  for (bool asking = true; asking;) {
    const KeyCode key = con.ReadKeyCode();
    if (key == key::Mouse) {
      const MouseEvent& mouse = con.Mouse();
      const auto at = ImagePlaceAt(s, mouse.X, mouse.Y);
      if (mouse.Is(MouseAction::Press) && at) {
        MoveCursorTo(s, at->X, at->Y);
        WriteStatusLine(s);
        con.GotoXY(promptX, con.PromptRow());
      }
      continue;
    }
    if (IsExtended(key)) continue;
    asking = false;
    switch (CharOfKey(key)) {
      case 'c':
      case 'C': what = FillWith::Character; break;
      case 'a':
      case 'A': what = FillWith::Attribute; break;
      case 'b':
      case 'B':
      case chr::Enter: what = FillWith::Both; break;
      case chr::Esc: break;
      default: asking = true;
    }
  }
  HideCursor(con);
  ClearPromptLine(con);
  return what;
}

// The cursor's column and, in mirror mode, its mirrored one.
std::vector<int> Seeds(const Session& s) {
  const int x = s.state.CursorX, mirrored = MirrorColumn(s.image, x);
  if (s.state.MirrorMode && mirrored != x) return {x, mirrored};
  return {x};
}

}  // namespace

void FillCommand(Session& s) {
  EditorState& e = s.state;
  if (e.HalfBlockMode) {
    FillHalves(s.image, HalfRowOf(e.CursorY, e.CursorHalf), Seeds(s), Foreground(e.CurrentAttr));
    return;
  }
  const std::optional<FillWith> what = AskFillWith(s);
  if (!what) return;
  uint8_t ch = 0;
  if (*what != FillWith::Attribute) {
    const std::optional<uint8_t> chosen =
        ReadDrawingChar(s, "|14Character to Fill With (Enter for \xDB) |07: |15", kFullBlock);
    if (!chosen) return;
    ch = *chosen;
  }
  FillCells(s.image, e.CursorY, Seeds(s), *what, ch, e.CurrentAttr);
}

}  // namespace vantorel
