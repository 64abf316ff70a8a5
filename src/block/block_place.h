#pragma once

#include "editor/session.h"

namespace vantorel {

enum class PlaceMode { Copy, Move };

// Copy and Move: asks how to paste (block/paste_mode.h; Esc gives up), floats the block, taken from
// the snapshot of block mode's start, over the image; S stamps a copy and goes on, Enter stamps and
// finishes (Modified), Esc puts the whole image back as the snapshot holds it. Move first blanks
// the block's place.
void PlaceBlock(Session& s, PlaceMode mode, const BlockRect& block, const ImageBuffer& snapshot);

}  // namespace vantorel
