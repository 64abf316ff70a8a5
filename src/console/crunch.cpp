/*
 * Packs screen cells row by row into a byte stream of characters, colour codes and run codes.
 * CrunchScreen finds each run of cells that look the same, lets SetAttr emit the colour changes,
 * then writes the run in a form chosen by its length and character. The attribute carries over
 * from row to row, so current must mirror what the decoder holds.
 */
#include "console/crunch.h"

#include <algorithm>

namespace vantorel {
namespace {

constexpr uint8_t kNewLine = 24, kSpaces = 25, kRepeat = 26, kBlink = 27;
constexpr int kMaxRun = 256;

bool IsBlank(ScreenCell c) { return c.Char == ' ' && BackgroundAndBlink(c.Attr) == 0; }

// Emits the colour codes that turn `current` into what `target` needs to be drawn.
void SetAttr(std::vector<uint8_t>& out, uint8_t& current, ScreenCell target) {
  if (Blink(current) != Blink(target.Attr)) {
    out.push_back(kBlink);
    current = WithBlink(current, Blink(target.Attr));
  }
  const int background = Background(target.Attr);
  if (Background(current) != background) {
    out.push_back(static_cast<uint8_t>(16 + background));
    current = WithBackground(current, background);
  }
  const int foreground = Foreground(target.Attr);
  // The foreground of a space does not show, so its change waits until a visible character needs
  // it.
  if (target.Char != ' ' && Foreground(current) != foreground) {
    out.push_back(static_cast<uint8_t>(foreground));
    current = WithForeground(current, foreground);
  }
}

}  // namespace

bool LooksSame(ScreenCell a, ScreenCell b) {
  if (a.Char != b.Char) return false;
  return a.Char == ' ' ? BackgroundAndBlink(a.Attr) == BackgroundAndBlink(b.Attr)
                       : a.Attr == b.Attr;
}

std::vector<uint8_t> CrunchScreen(std::span<const ScreenCell> cells, int rows) {
  std::vector<uint8_t> out;
  uint8_t current = 0;  // the decoder starts black on black
  // Negative rows give an empty stream, and a count past the span is cut to the whole rows it
  // holds.
  const int rowCount = std::clamp(rows, 0, static_cast<int>(cells.size()) / kScreenCols);
  for (int y = 0; y < rowCount; ++y) {
    const auto row = cells.subspan(static_cast<size_t>(y * kScreenCols), kScreenCols);
    int end = kScreenCols;
    while (end > 0 && IsBlank(row[static_cast<size_t>(end - 1)])) --end;
    for (int x = 0; x < end;) {
      const ScreenCell cell = row[static_cast<size_t>(x)];
      int run = 1;
      while (x + run < end && run < kMaxRun && LooksSame(row[static_cast<size_t>(x + run)], cell))
        ++run;
      SetAttr(out, current, cell);
      // Counts are stored less one: five spaces become 25, 4 and five 'A' become 26, 4, 'A'. A
      // repeat takes three bytes, so it saves space only from four characters on.
      if (cell.Char == ' ' && run >= 2) {
        out.insert(out.end(), {kSpaces, static_cast<uint8_t>(run - 1)});
      } else if (cell.Char < 32 || run >= 4) {
        // characters below 32 would read as control codes; they always go in a run
        out.insert(out.end(), {kRepeat, static_cast<uint8_t>(run - 1), cell.Char});
      } else {
        out.insert(out.end(), static_cast<size_t>(run), cell.Char);
      }
      x += run;
    }
    out.push_back(kNewLine);
  }
  return out;
}

}  // namespace vantorel
