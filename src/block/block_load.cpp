#include "block/block_load.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "block/block_float.h"
#include "block/block_keys.h"
#include "block/block_view.h"
#include "block/paste_mode.h"
#include "console/pipe_writer.h"
#include "console/prompts.h"
#include "editor/changes.h"
#include "editor/view_position.h"
#include "editor/view_size.h"
#include "editor/window_layout.h"
#include "files/load_image.h"

namespace vantorel {

namespace {

// The selection loop over the loaded image, which bounds the cursor and the view; true when
// Enter chose an area.
bool SelectArea(Session& s, const ImageBuffer& loaded, int width, int height) {
  Console& con = s.console;
  EditorState& e = s.state;
  for (;;) {
    const BlockRect area{e.CursorX, e.CursorY, e.CursorX + width - 1, e.CursorY + height - 1};
    FitToWindow(s, loaded, area);
    DrawViewHighlighted(s, loaded, area.X1, area.X2, area.Y1, area.Y2);
    WriteCoordinates(s, loaded);
    con.GotoXY(e.ScreenCol, e.ScreenRow);
    ShowCursor(con);
    const BlockKey key = ReadBlockKeyOf(
        con, std::string{static_cast<char>(chr::Enter), static_cast<char>(chr::Esc)});
    if (!key.Extended()) return key.Char == chr::Enter;
    MoveFloating(s, loaded, key.Scan, width, height);
  }
}

}  // namespace

PromptAfter BlockLoad(Session& s, const BlockRect& block, ImageBuffer& snapshot) {
  Console& con = s.console;
  EditorState& e = s.state;
  // This run of block mode still holds its snapshot, so the heap must hold a second image.
  if (!s.memory.CanAllocate(2 * s.image.Bytes())) {
    ClearPromptLine(con);
    WritePipeLn(con, "|14Not Enough Memory to Use 'Block-Load' Feature, Aborting.");
    return PromptAfter::Keep;
  }
  std::optional<ChosenImage> chosen = AskAndReadImage(s, LoadMode::BlockLoad);
  ClearPromptLine(con);
  if (!chosen) return PromptAfter::Keep;

  snapshot = std::move(chosen->loaded.image);
  ClearPromptLine(con);
  WritePipe(con,
            "|14Use Arrow Keys to select which area you want loaded [|11ENTER|14] [|11ESC|14]");
  // The selection fits in the loaded image; what it holds fits in the block.
  const int width = std::min(block.X2 - block.X1 + 1, snapshot.Width());
  const int height = block.Y2 - block.Y1 + 1;
  const int selected = std::min({height, ViewRows(con), snapshot.Height()});
  const int topLine = e.TopLine - (height - selected);
  const int leftColumn = e.LeftColumn;

  MoveCursorAndView(s, snapshot, 1, 1, 1);
  con.GotoXY(1, con.StatusRow());
  con.ClrEol();
  const bool paste = SelectArea(s, snapshot, width, selected);
  const int fromX = e.CursorX, fromY = e.CursorY;
  const std::optional<PasteMode> mode = paste ? AskPasteMode(con) : std::nullopt;
  if (mode) {
    PasteCells(s, snapshot, fromX, fromY, width, selected, block.X1, block.Y1, *mode);
    ImageRowsChanged(s, block.Y1, block.Y1 + selected - 1);
  }
  e.LeftColumn = leftColumn;
  MoveCursorAndView(s, block.X1, block.Y1, topLine);
  return PromptAfter::Clear;
}

}  // namespace vantorel
