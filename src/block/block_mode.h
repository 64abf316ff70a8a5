#pragma once
#include <optional>

#include "block/block_view.h"
#include "editor/session.h"

namespace vantorel {

// Alt-B: takes the block snapshot (or says there is not enough memory), runs block mode
// and leaves the view to be redrawn by the main loop.
void BlockCommand(Session& s);
// Marking, then the Block Options menu and the chosen operation. `snapshot` receives the
// image as it is when block mode starts.
void BlockMode(Session& s, ImageBuffer& snapshot);
// The marking loop: the block, or nothing after Esc or a second corner left of or above
// the first.
std::optional<BlockRect> MarkBlock(Session& s, const ImageBuffer& snapshot);

}  // namespace vantorel
