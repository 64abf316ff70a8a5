#include "block/block_place.h"

#include <optional>

#include "block/block_float.h"
#include "block/block_keys.h"
#include "block/block_ops.h"
#include "block/block_view.h"
#include "block/paste_mode.h"
#include "console/pipe_writer.h"
#include "console/prompts.h"
#include "editor/changes.h"
#include "editor/view_position.h"
#include "editor/window_layout.h"

namespace vantorel {

namespace {

void Stamp(Session& s, const BlockRect& block, const ImageBuffer& snapshot, PasteMode mode) {
  PasteCells(s, snapshot, block.X1, block.Y1, block.X2 - block.X1 + 1, block.Y2 - block.Y1 + 1,
             s.state.CursorX, s.state.CursorY, mode);
}

}  // namespace

void PlaceBlock(Session& s, PlaceMode mode, const BlockRect& block, const ImageBuffer& snapshot) {
  Console& con = s.console;
  EditorState& e = s.state;
  const int width = block.X2 - block.X1 + 1;
  const int height = block.Y2 - block.Y1 + 1;

  const std::optional<PasteMode> paste = AskPasteMode(con);
  if (!paste) return;
  if (mode == PlaceMode::Move) BlankBlock(s, block);
  // "Copy" carries no colour of its own: it shows in the yellow the menu left.
  WritePipe(con, mode == PlaceMode::Move ? "|14Move" : "Copy");
  WritePipe(con, " Block - Arrow Keys to Move :  |11S|14tamp  [|11ENTER|14] [|11ESC|14]");
  MoveCursorAndView(s, block.X1, block.Y1, e.TopLine);

  for (;;) {
    // A resize here or while the menu was asked lays the view out afresh.
    FitToWindow(s, s.image,
                BlockRect{e.CursorX, e.CursorY, e.CursorX + width - 1, e.CursorY + height - 1});
    DrawFloatingBlock(s, s.image, snapshot, block, e.CursorX, e.CursorY);
    WriteCoordinates(s, s.image);
    con.GotoXY(e.ScreenCol, e.ScreenRow);
    ShowCursor(con);
    const BlockKey key = ReadBlockKeyOf(
        con, std::string{static_cast<char>(chr::Enter), static_cast<char>(chr::Esc), 'S'});
    HideCursor(con);

    if (key.Extended()) {
      MoveFloating(s, s.image, key.Scan, width, height);
    } else if (key.Char == chr::Esc) {
      s.image = snapshot;
      return;
    } else {
      Stamp(s, block, snapshot, *paste);
      if (key.Char == chr::Enter) {
        WholeImageChanged(s);
        return;
      }
    }
  }
}

}  // namespace vantorel
