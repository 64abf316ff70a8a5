#include "platform/terminal_colours.h"

#include "platform/cp437.h"
#include "platform/pc_colours.h"

namespace vantorel {

namespace {

std::string Sgr(uint8_t attr, ColourMode mode) {
  const TerminalLook look = LookOf(attr, mode);
  const int fg = AnsiColourOf(look.Foreground);
  const int bg = AnsiColourOf(look.Background);
  std::string sgr = "\x1b[0";
  if (IsBright(fg) && !mode.SixteenColours) sgr += ";1";
  if (look.Blink) sgr += ";5";
  sgr += ';';
  sgr += std::to_string(IsBright(fg) && mode.SixteenColours ? 90 + BaseColour(fg)
                                                            : 30 + BaseColour(fg));
  sgr += ';';
  sgr += std::to_string(IsBright(bg) ? 100 + BaseColour(bg) : 40 + bg);
  sgr += 'm';
  return sgr;
}

bool IsTrailingBlank(const ScreenCell& cell) {
  return (cell.Char == ' ' || cell.Char == 0) && BackgroundAndBlink(cell.Attr) == 0;
}

}  // namespace

TerminalLook LookOf(uint8_t attr, ColourMode mode) {
  const int bg = Background(attr, mode.BrightBackgrounds);
  return {Foreground(attr), mode.SixteenBackgrounds ? bg : BaseColour(bg),
          Blink(attr, mode.BrightBackgrounds)};
}

std::string ColourText(const ScreenCell* cells, int rows, ColourMode mode) {
  std::string text;
  for (int y = 0; y < rows; ++y) {
    const ScreenCell* row = cells + y * kScreenCols;
    int end = kScreenCols;
    while (end > 0 && IsTrailingBlank(row[end - 1])) --end;
    int attr = -1;
    for (int x = 0; x < end; ++x) {
      if (row[x].Attr != attr) {
        attr = row[x].Attr;
        text += Sgr(row[x].Attr, mode);
      }
      AppendUtf8(text, Cp437Glyph(row[x].Char));
    }
    text += "\x1b[0m\r\n";
  }
  return text;
}

}  // namespace vantorel
