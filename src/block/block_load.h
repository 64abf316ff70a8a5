#pragma once

#include "block/prompt_after.h"
#include "editor/session.h"

namespace vantorel {

// The menu's Load: reads a file with the load command's dialogue, lets the user move a
// selection the size of the block (at most the view's rows, and no wider than the file's image)
// over it, and on Enter asks how to paste (block/paste_mode.h) and pastes the selected cells
// into the block and sets Modified. The file name
// stays the edited one's. `snapshot` receives the loaded image. Keep when nothing was loaded or
// memory was short, so that the prompt row stays as it is.
PromptAfter BlockLoad(Session& s, const BlockRect& block, ImageBuffer& snapshot);

}  // namespace vantorel
