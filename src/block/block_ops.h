#pragma once

#include "editor/session.h"

namespace vantorel {

// Columns from..to of one image row become blank cells (space, DefaultAttr).
void BlankColumns(Session& s, int row, int from, int to);
// Every cell of the block becomes a blank cell; Modified is left alone.
void BlankBlock(Session& s, const BlockRect& block);
// count cells of an image row from column `from` to column `to`; the ranges may overlap.
void ShiftCells(Session& s, int row, int from, int to, int count);

// Removes the block's columns from its rows: the rest of each row slides left and the
// row ends in blank cells.
void DeleteBlock(Session& s, const BlockRect& block);
// Blanks the block.
void EraseBlock(Session& s, const BlockRect& block);

}  // namespace vantorel
