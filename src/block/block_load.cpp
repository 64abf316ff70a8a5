#include "block/block_load.h"

#include <algorithm>
#include <optional>

#include "block/block_float.h"
#include "block/block_keys.h"
#include "block/block_view.h"
#include "console/pipe_writer.h"
#include "console/prompts.h"
#include "editor/view_position.h"
#include "files/load_image.h"

namespace vantorel {

namespace {

// The selection loop over the loaded image; true when Enter chose an area.
bool SelectArea(Session& s, const ImageBuffer& loaded, int width, int height) {
  Console& con = s.console;
  EditorState& e = s.state;
  for (;;) {
    DrawViewHighlighted(s, loaded, e.CursorX, e.CursorX + width - 1, e.CursorY,
                        e.CursorY + height - 1);
    WriteCoordinates(s);
    con.GotoXY(e.ScreenCol, e.ScreenRow);
    ShowCursor(con);
    const BlockKey key = ReadBlockKeyOf(con, "\r\x1b");
    if (!key.Extended()) return key.Char == chr::Enter;
    MoveFloating(s, key.Scan, width, height);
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
  const std::optional<ChosenImage> chosen = AskAndReadImage(s, LoadMode::Load);
  ClearPromptLine(con);
  if (!chosen) return PromptAfter::Keep;

  snapshot = chosen->loaded.image;
  ClearPromptLine(con);
  WritePipe(con,
            "|14Use Arrow Keys to select which area you want loaded [|11ENTER|14] [|11ESC|14]");
  const int width = block.X2 - block.X1 + 1;
  const int height = block.Y2 - block.Y1 + 1;
  const int selected = std::min(height, kViewRows);
  const int topLine = e.TopLine - (height - selected);

  MoveCursorAndView(s, 1, 1, 1);
  con.GotoXY(1, 25);
  con.ClrEol();
  if (SelectArea(s, snapshot, width, selected)) {
    for (int r = 0; r < selected; ++r) {
      const Cell* from = &snapshot.At(e.CursorX, e.CursorY + r);
      std::copy(from, from + width, &s.image.At(block.X1, block.Y1 + r));
    }
    e.Modified = true;
  }
  MoveCursorAndView(s, block.X1, block.Y1, topLine);
  return PromptAfter::Clear;
}

}  // namespace vantorel
