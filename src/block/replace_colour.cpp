#include "block/replace_colour.h"

#include "console/pipe_writer.h"
#include "console/prompts.h"
#include "console/read_choice.h"
#include "editor/changes.h"
#include "editor/color_picker.h"
#include "pc/attribute.h"
#include "pc/key_codes.h"

namespace vantorel {

void ReplaceColour(ImageBuffer& image, const BlockRect& block, bool foreground, int from, int to) {
  const bool ice = image.Ice();
  for (int y = block.Y1; y <= block.Y2; ++y) {
    for (int x = block.X1; x <= block.X2; ++x) {
      uint8_t& attr = image.At(x, y).Attr;
      if (foreground && Foreground(attr) == from) attr = WithForeground(attr, to);
      if (!foreground && Background(attr, ice) == from) attr = WithBackground(attr, to, ice);
    }
  }
}

void ReplaceColourInBlock(Session& s, const BlockRect& block) {
  Console& con = s.console;
  ClearPromptLine(con);
  WritePipe(con, "|11F|14)oreground |11B|14)ackground ");
  const uint8_t choice = ReadChoice(con, "FB\x1b");
  ClearPromptLine(con);
  if (choice == chr::Esc) return;
  const bool foreground = choice == 'F', ice = s.image.Ice();
  auto pick = [&] {
    const uint8_t attr = ColorPicker(s, s.state.CurrentAttr, ice);
    return foreground ? Foreground(attr) : Background(attr, ice);
  };
  const int from = pick();
  const int to = pick();
  ReplaceColour(s.image, block, foreground, from, to);
  ImageRowsChanged(s, block.Y1, block.Y2);
}

}  // namespace vantorel
