#include "platform/terminal_colours.h"

#include <array>

#include "pc/cp437.h"
#include "pc/pc_colours.h"

namespace vantorel {

namespace {

// The SGR parameter that sets PC colour 0..15 as foreground (`base` 30) or background (40),
// in the VGA colours or those of `palette`.
std::string ColourParameter(ColourCodes codes, int base, int colour,
                            const std::array<uint32_t, 16>* palette = nullptr) {
  switch (codes) {
    case ColourCodes::Indexed256:
      return std::to_string(base + 8) + ";5;" +
             std::to_string(palette ? NearestIndexed256((*palette)[colour]) : kVgaIn256[colour]);
    case ColourCodes::Direct: {
      const uint32_t rgb = palette ? (*palette)[colour] : kVgaPalette[colour];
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

// The first index is the ColourCodes value itself, so the array's 5 has to match the number of
// enumerators and their order.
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

// The parameters of one mode: [background][colour].
using ModeParameters = std::array<std::array<std::string, 16>, 2>;

// Those of a mode with a palette of its own, made when the palette or the codes change.
const ModeParameters& ParametersOf(const ColourMode& mode) {
  if (!mode.Palette || !ShowsOwnPalette(mode.Codes))
    return Parameters()[static_cast<size_t>(mode.Codes)];
  thread_local std::optional<ColourMode> madeFor;
  thread_local ModeParameters made;
  if (madeFor != mode) {
    for (int colour = 0; colour < 16; ++colour) {
      made[0][colour] = ColourParameter(mode.Codes, 30, colour, &*mode.Palette);
      made[1][colour] = ColourParameter(mode.Codes, 40, colour, &*mode.Palette);
    }
    madeFor = mode;
  }
  return made;
}

// Leaves a ";" after its parameter, as AppendColour does; AppendPenChange relies on that to close
// the sequence.
void AppendSwitch(std::string& out, bool from, bool to, const char* on, const char* off) {
  if (from == to) return;
  out += to ? on : off;
  out += ';';
}

void AppendColour(std::string& out, int from, int to, const std::string* parameters,
                  const char* reset) {
  if (from == to) return;
  // A negative colour is the terminal's default and has no table entry, so it must be caught
  // before indexing.
  out += to < 0 ? reset : parameters[to];
  out += ';';
}

bool IsTrailingBlank(const ScreenCell& cell) { return ShowsOnlyBlack(cell.Char, cell.Attr); }

}  // namespace

ColourCodes CodesFor(int colours, bool direct, bool vgaPalette) {
  if (colours < 8) return ColourCodes::None;
  if (colours < 16) return ColourCodes::Eight;
  // Direct colour counts only from 256 colours up: 16 colours with `direct` still give Sixteen,
  // and so does a terminal of 256 without the VGA palette.
  if (!vgaPalette || colours < 256) return ColourCodes::Sixteen;
  return direct ? ColourCodes::Direct : ColourCodes::Indexed256;
}

TerminalLook LookOf(uint8_t attr, ColourMode mode) {
  const int bg = Background(attr, mode.BrightBackgrounds);
  return {Foreground(attr), ShowsSixteenBackgrounds(mode.Codes) ? bg : BaseColour(bg),
          Blink(attr, mode.BrightBackgrounds)};
}

// For white on blue, 0x1F, None gives bold and reverse, Eight gives bold with 7 on 1, and the
// richer modes give 15 on 1 without bold.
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

int NearestIndexed256(uint32_t rgb) {
  constexpr std::array<int, 6> kLevels = {0, 95, 135, 175, 215, 255};
  const auto distance = [rgb](int r, int g, int b) {
    const int dr = static_cast<int>(rgb >> 16 & 0xFF) - r,
              dg = static_cast<int>(rgb >> 8 & 0xFF) - g, db = static_cast<int>(rgb & 0xFF) - b;
    return dr * dr + dg * dg + db * db;
  };
  int best = 16, bestDistance = -1;
  for (int n = 16; n < 256; ++n) {
    const int i = n - 16;
    const int grey = 8 + 10 * (n - 232);
    const int d = n < 232 ? distance(kLevels[i / 36], kLevels[i / 6 % 6], kLevels[i % 6])
                          : distance(grey, grey, grey);
    if (bestDistance < 0 || d < bestDistance) {
      best = n;
      bestDistance = d;
    }
  }
  return best;
}

namespace {

void AppendChange(std::string& out, const Pen& from, const Pen& to,
                  const ModeParameters& parameters) {
  out += "\x1b[";
  AppendSwitch(out, from.Bold, to.Bold, "1", "22");
  AppendSwitch(out, from.Blink, to.Blink, "5", "25");
  AppendSwitch(out, from.Reverse, to.Reverse, "7", "27");
  AppendColour(out, from.Foreground, to.Foreground, parameters[0].data(), "39");
  AppendColour(out, from.Background, to.Background, parameters[1].data(), "49");
  out.back() = 'm';
}

}  // namespace

void AppendPenChange(std::string& out, const Pen& from, const Pen& to, ColourCodes codes) {
  if (from != to) AppendChange(out, from, to, Parameters()[static_cast<size_t>(codes)]);
}

void AppendPenChange(std::string& out, const Pen& from, const Pen& to, const ColourMode& mode) {
  if (from != to) AppendChange(out, from, to, ParametersOf(mode));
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
      AppendPenChange(text, pen, next, mode);
      pen = next;
      AppendUtf8(text, Cp437Glyph(row[x].Char));
    }
    text += "\x1b[0m\r\n";
  }
  return text;
}

}  // namespace vantorel
