#include "block/block_ops.h"

#include <algorithm>

#include "editor/changes.h"

namespace vantorel {

void BlankColumns(Session& s, int row, int from, int to) {
  for (int x = from; x <= to; ++x) s.image.At(x, row) = s.BlankCell();
}

void BlankBlock(Session& s, const BlockRect& block) {
  for (int y = block.Y1; y <= block.Y2; ++y) BlankColumns(s, y, block.X1, block.X2);
}

void ShiftCells(Session& s, int row, int from, int to, int count) {
  Cell* cells = s.image.Row(row);
  // The ranges may overlap, so the copy runs in the direction that reads each cell before it is
  // overwritten.
  if (to < from)
    std::copy(cells + from - 1, cells + from - 1 + count, cells + to - 1);
  else
    std::copy_backward(cells + from - 1, cells + from - 1 + count, cells + to - 1 + count);
}

void DeleteBlock(Session& s, const BlockRect& block) {
  ImageRowsChanged(s, block.Y1, block.Y2);
  const int width = block.X2 - block.X1 + 1;
  for (int y = block.Y1; y <= block.Y2; ++y) {
    if (block.X2 < s.image.Width())
      ShiftCells(s, y, block.X2 + 1, block.X1, s.image.Width() - block.X2);
    BlankColumns(s, y, s.image.Width() + 1 - width, s.image.Width());
  }
}

void EraseBlock(Session& s, const BlockRect& block) {
  ImageRowsChanged(s, block.Y1, block.Y2);
  BlankBlock(s, block);
}

}  // namespace vantorel
