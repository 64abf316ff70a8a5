#pragma once

#include "editor/session.h"

namespace vantorel {

// Where a row's text goes.
enum class Align { Center, Left, Right };

// The menu's Text: asks for Left, Right or Center and aligns every row of the block.
void AlignBlock(Session& s, const BlockRect& block);
// Moves the text of columns x1..x2 of one row (from its first to its last non-space
// character, inner spaces included) to the left edge, the right edge or the centre.
void AlignBlockRow(Session& s, int row, Align align, int x1, int x2);

}  // namespace vantorel
