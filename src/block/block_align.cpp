#include "block/block_align.h"

#include "block/block_keys.h"
#include "block/block_ops.h"
#include "console/pipe_writer.h"
#include "editor/changes.h"

namespace vantorel {

void AlignBlockRow(Session& s, int row, Align align, int x1, int x2) {
  // Only the character decides what is blank.
  int fs = 0, ls = 0;
  for (int x = x1; x <= x2; ++x) {
    if (s.image.At(x, row).Char == ' ') continue;
    if (fs == 0) fs = x;
    ls = x;
  }
  if (fs == 0 || (fs == x1 && ls == x2)) return;
  const int n = ls - fs + 1;

  if (align == Align::Center) {
    const int start = x1 + (x2 - x1) / 2 - (ls - fs) / 2;
    ShiftCells(s, row, fs, start, n);
    if (start > fs)
      BlankColumns(s, row, fs, start - 1);
    else
      BlankColumns(s, row, start + n, ls);
  } else if (align == Align::Left) {
    if (fs == x1) return;
    ShiftCells(s, row, fs, x1, n);
    BlankColumns(s, row, x1 + n, x2);
  } else {
    if (ls == x2) return;
    ShiftCells(s, row, fs, x2 - (ls - fs), n);
    BlankColumns(s, row, x1, x2 - n);
  }
}

void AlignBlock(Session& s, const BlockRect& block) {
  WritePipe(s.console, "|14Text Operations:  |11L|14eft |11R|14ight |11C|14enter [|11ESC|14] : ");
  const uint8_t choice = ReadChoice(s.console, "LRC\x1b");
  if (choice == chr::Esc) return;
  const Align align = choice == 'L' ? Align::Left : choice == 'R' ? Align::Right : Align::Center;
  for (int y = block.Y1; y <= block.Y2; ++y) AlignBlockRow(s, y, align, block.X1, block.X2);
  ImageRowsChanged(s, block.Y1, block.Y2);
}

}  // namespace vantorel
