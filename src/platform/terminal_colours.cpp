#include "platform/terminal_colours.h"

#include <array>

#include "pc/cp437.h"
#include "pc/pc_colours.h"

namespace vantorel {

namespace {

// The SGR parameter that sets PC colour 0..15 as foreground (`base` 30) or background (40).
std::string ColourParameter(ColourCodes codes, int base, int colour) {
  switch (codes) {
    case ColourCodes::Indexed256:
      return std::to_string(base + 8) + ";5;" + std::to_string(kVgaIn256[colour]);
    case ColourCodes::Direct: {
      const uint32_t rgb = kVgaPalette[colour];
      return std::to_string(base + 8) + ";2;" + std::to_string(rgb >> 16) + ';' +
             std::to_string((rgb >> 8) & 0xFF) + ';' + std::to_string(rgb & 0xFF);
    }
    default: {
      const int ansi = AnsiColourOf(colour);
      return std::to_string((IsBright(ansi) ? base + 60 : base) + BaseColour(ansi));
    }
  }
}

// The parameters of every colour in every mode, made once: [codes][background][colour].
using ParameterTable = std::array<std::array<std::array<std::string, 16>, 2>, 5>;

const ParameterTable& Parameters() {
  static const ParameterTable table = [] {
    ParameterTable t;
    for (size_t codes = 0; codes < t.size(); ++codes)
      for (int colour = 0; colour < 16; ++colour) {
        t[codes][0][colour] = ColourParameter(static_cast<ColourCodes>(codes), 30, colour);
        t[codes][1][colour] = ColourParameter(static_cast<ColourCodes>(codes), 40, colour);
      }
    return t;
  }();
  return table;
}

void AppendSwitch(std::string& out, bool from, bool to, const char* on, const char* off) {
  if (from == to) return;
  out += to ? on : off;
  out += ';';
}

void AppendColour(std::string& out, int from, int to, const std::string* parameters,
                  const char* reset) {
  if (from == to) return;
  out += to < 0 ? reset : parameters[to];
  out += ';';
}

bool IsTrailingBlank(const ScreenCell& cell) {
  return (cell.Char == ' ' || cell.Char == 0) && BackgroundAndBlink(cell.Attr) == 0;
}

}  // namespace

ColourCodes CodesFor(int colours, bool direct, bool vgaPalette) {
  if (colours < 8) return ColourCodes::None;
  if (colours < 16) return ColourCodes::Eight;
  if (!vgaPalette || colours < 256) return ColourCodes::Sixteen;
  return direct ? ColourCodes::Direct : ColourCodes::Indexed256;
}

TerminalLook LookOf(uint8_t attr, ColourMode mode) {
  const int bg = Background(attr, mode.BrightBackgrounds);
  return {Foreground(attr), ShowsSixteenBackgrounds(mode.Codes) ? bg : BaseColour(bg),
          Blink(attr, mode.BrightBackgrounds)};
}

Pen PenOf(uint8_t attr, ColourMode mode) {
  const TerminalLook look = LookOf(attr, mode);
  Pen pen;
  pen.Blink = look.Blink;
  switch (mode.Codes) {
    case ColourCodes::None:
      pen.Bold = IsBright(look.Foreground);
      pen.Reverse = look.Background != 0;
      break;
    case ColourCodes::Eight:
      pen.Bold = IsBright(look.Foreground);
      pen.Foreground = static_cast<int8_t>(BaseColour(look.Foreground));
      pen.Background = static_cast<int8_t>(look.Background);
      break;
    default:
      pen.Foreground = static_cast<int8_t>(look.Foreground);
      pen.Background = static_cast<int8_t>(look.Background);
  }
  return pen;
}

void AppendPenChange(std::string& out, const Pen& from, const Pen& to, ColourCodes codes) {
  if (from == to) return;
  const auto& parameters = Parameters()[static_cast<size_t>(codes)];
  out += "\x1b[";
  AppendSwitch(out, from.Bold, to.Bold, "1", "22");
  AppendSwitch(out, from.Blink, to.Blink, "5", "25");
  AppendSwitch(out, from.Reverse, to.Reverse, "7", "27");
  AppendColour(out, from.Foreground, to.Foreground, parameters[0].data(), "39");
  AppendColour(out, from.Background, to.Background, parameters[1].data(), "49");
  out.back() = 'm';
}

std::string ColourText(const ScreenCell* cells, int rows, ColourMode mode) {
  std::string text;
  for (int y = 0; y < rows; ++y) {
    const ScreenCell* row = cells + y * kScreenCols;
    int end = kScreenCols;
    while (end > 0 && IsTrailingBlank(row[end - 1])) --end;
    Pen pen;
    for (int x = 0; x < end; ++x) {
      const Pen next = PenOf(row[x].Attr, mode);
      AppendPenChange(text, pen, next, mode.Codes);
      pen = next;
      AppendUtf8(text, Cp437Glyph(row[x].Char));
    }
    text += "\x1b[0m\r\n";
  }
  return text;
}

}  // namespace vantorel
