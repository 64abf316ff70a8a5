#include "platform/terminal_colours.h"

#include "platform/cp437.h"

namespace vantorel {

int AnsiColourOf(int pcColour) {
  static constexpr int kAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  return kAnsi[pcColour & 7] + (pcColour & 8);
}

namespace {

std::string Sgr(uint8_t attr, bool sixteenColours) {
  const int fg = AnsiColourOf(attr & 0x0F);
  const int bg = AnsiColourOf((attr >> 4) & 0x07);
  std::string sgr = "\x1b[0";
  if (fg >= 8 && !sixteenColours) sgr += ";1";
  if (attr & 0x80) sgr += ";5";
  sgr += ';';
  sgr += std::to_string(fg >= 8 && sixteenColours ? 90 + fg - 8 : 30 + (fg & 7));
  sgr += ';';
  sgr += std::to_string(40 + bg);
  sgr += 'm';
  return sgr;
}

bool IsTrailingBlank(const ScreenCell& cell) {
  return (cell.Char == ' ' || cell.Char == 0) && (cell.Attr & 0xF0) == 0;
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
