#include "block/paste_mode.h"

#include "console/pipe_writer.h"
#include "console/prompts.h"
#include "console/read_choice.h"
#include "editor/mirror_mode.h"
#include "pc/key_codes.h"

namespace vantorel {

std::optional<PasteMode> AskPasteMode(Console& console) {
  ClearPromptLine(console);
  WritePipe(console, "|14Paste |11O|14)paque |11T|14)ransparent |11U|14)nder (Enter for Opaque) ");
  const uint8_t choice = ReadChoice(console, "OTU\r\x1b");
  ClearPromptLine(console);
  switch (choice) {
    case 'T': return PasteMode::Transparent;
    case 'U': return PasteMode::Under;
    case chr::Esc: return std::nullopt;
    default: return PasteMode::Opaque;
  }
}

void PasteCells(Session& s, const ImageBuffer& from, int x, int y, int width, int height, int toX,
                int toY, PasteMode mode) {
  std::vector<Point> written;
  for (int r = 0; r < height; ++r) {
    for (int c = 0; c < width; ++c) {
      const Cell cell = from.At(x + c, y + r);
      Cell& target = s.image.At(toX + c, toY + r);
      if (!Pastes(mode, cell, target)) continue;
      target = cell;
      if (s.state.MirrorMode) written.push_back({toX + c, toY + r});
    }
  }
  MirrorCells(s, written);
}

}  // namespace vantorel
