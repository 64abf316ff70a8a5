#pragma once
#include "editor/session.h"

namespace vantorel {

// The block menu's Flip: "H)orizontal V)ertical" on the prompt row, then the block flipped
// in place with its characters turned (image/flip.h); Esc leaves it.
void FlipBlock(Session& s, const BlockRect& block);

}  // namespace vantorel
