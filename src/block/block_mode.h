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
// The marking loop: the block, or nothing after Esc or a second corner left of or above
// the first.
std::optional<BlockRect> MarkBlock(Session& s, const ImageBuffer& snapshot);

}  // namespace vantorel
