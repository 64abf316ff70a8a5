#pragma once

#include "block/prompt_after.h"
#include "editor/session.h"

namespace vantorel {

// The menu's Load: loads a file with the load command, lets the user move a selection the
// size of the block (at most 23 rows) over it, and on Enter pastes the selected cells into
// the block. The file name and Modified come back as they were; Modified is set on Enter.
// `snapshot` receives the loaded image. Keep when nothing was loaded or memory was short,
// so that row 24 stays as it is.
PromptAfter BlockLoad(Session& s, const BlockRect& block, ImageBuffer& snapshot);

}  // namespace vantorel
