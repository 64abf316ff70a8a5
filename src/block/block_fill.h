#pragma once

#include "block/prompt_after.h"
#include "editor/session.h"

namespace vantorel {

// The menu's Fill: asks for the kind of fill (and the character for Character and Both),
// then changes every cell of the block with CurrentAttr. Keep when Esc at the character
// prompt ended it, the prompt line being clear already.
PromptAfter FillBlock(Session& s, const BlockRect& block);

}  // namespace vantorel
