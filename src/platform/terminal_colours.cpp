#include "platform/terminal_colours.h"

#include "platform/cp437.h"
#include "platform/pc_colours.h"

namespace vantorel {

namespace {

std::string Sgr(uint8_t attr, bool sixteenColours) {
  const int fg = AnsiColourOf(Foreground(attr));
  const int bg = AnsiColourOf(Background(attr));
  std::string sgr = "\x1b[0";
  if (IsBright(fg) && !sixteenColours) sgr += ";1";
  if (Blink(attr)) sgr += ";5";
  sgr += ';';
  sgr += std::to_string(IsBright(fg) && sixteenColours ? 90 + BaseColour(fg) : 30 + BaseColour(fg));
  sgr += ';';
  sgr += std::to_string(40 + bg);
  sgr += 'm';
  return sgr;
}

bool IsTrailingBlank(const ScreenCell& cell) {
  return (cell.Char == ' ' || cell.Char == 0) && BackgroundAndBlink(cell.Attr) == 0;
}

}  // namespace

std::string ColourText(const ScreenCell* cells, int rows, bool sixteenColours) {
  std::string text;
  for (int y = 0; y < rows; ++y) {
    const ScreenCell* row = cells + y * kScreenCols;
    int end = kScreenCols;
    while (end > 0 && IsTrailingBlank(row[end - 1])) --end;
    int attr = -1;
    for (int x = 0; x < end; ++x) {
      if (row[x].Attr != attr) {
        attr = row[x].Attr;
        text += Sgr(row[x].Attr, sixteenColours);
      }
      AppendUtf8(text, Cp437Glyph(row[x].Char));
    }
    text += "\x1b[0m\r\n";
  }
  return text;
}

}  // namespace vantorel
