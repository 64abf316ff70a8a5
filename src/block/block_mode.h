#pragma once
#include <optional>

#include "block/block_view.h"
#include "editor/session.h"

namespace vantorel {

// Alt-B: takes the block snapshot (or says there is not enough memory), runs block mode
// and leaves the view to be redrawn by the main loop. `marked`: the last block is already
// marked (by the mouse) and block mode starts at its menu.
void BlockCommand(Session& s, bool marked = false);
// Marking, then the Block Options menu and the chosen operation. `snapshot` receives the
// image as it is when block mode starts.
void BlockMode(Session& s, ImageBuffer& snapshot, bool marked = false);
enum class Marking { Block, Shape };
// The marking loop, with the keys or the mouse (a drag, or a click on each corner): the
// block, or nothing after Esc or a second corner left of or above the first. A shape's
// second corner may lie in any direction: (X1, Y1) is the first corner, (X2, Y2) the second,
// and L (the last block) is no choice.
std::optional<BlockRect> MarkBlock(Session& s, const ImageBuffer& snapshot,
                                   Marking kind = Marking::Block);

}  // namespace vantorel
