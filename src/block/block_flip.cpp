#include "block/block_flip.h"

#include "console/pipe_writer.h"
#include "console/prompts.h"
#include "console/read_choice.h"
#include "editor/changes.h"
#include "image/flip.h"

namespace vantorel {

void FlipBlock(Session& s, const BlockRect& block) {
  Console& con = s.console;
  ClearPromptLine(con);
  WritePipe(con, "|11H|14)orizontal |11V|14)ertical ");
  const uint8_t choice = ReadChoice(con, "HV\x1b");
  ClearPromptLine(con);
  if (choice == 'H') FlipHorizontally(s.image, block.X1, block.Y1, block.X2, block.Y2);
  if (choice == 'V') FlipVertically(s.image, block.X1, block.Y1, block.X2, block.Y2);
  if (choice != chr::Esc) ImageRowsChanged(s, block.Y1, block.Y2);
}

}  // namespace vantorel
