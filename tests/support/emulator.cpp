#include "support/emulator.h"

#include <vterm.h>

#include <algorithm>

#include "pc/cp437.h"
#include "pc/pc_colours.h"

namespace vantorel::testing {

namespace {

// The PC colour a colour of the emulator stands for, -1 for none.
int PcColour(const VTermColor& colour, bool bold, ColourCodes codes) {
  // libvterm sets the default flags on top of the RGB or indexed type, so they are tested first;
  // otherwise a default colour could match a palette entry.
  if (VTERM_COLOR_IS_DEFAULT_FG(&colour) || VTERM_COLOR_IS_DEFAULT_BG(&colour)) return -1;
  if (VTERM_COLOR_IS_RGB(&colour)) {
    const uint32_t rgb = static_cast<uint32_t>(colour.rgb.red) << 16 |
                         static_cast<uint32_t>(colour.rgb.green) << 8 | colour.rgb.blue;
    // The match is exact and its position is the PC colour: a shade one step off gives -1.
    const auto found = std::find(kVgaPalette.begin(), kVgaPalette.end(), rgb);
    return found == kVgaPalette.end() ? -1 : static_cast<int>(found - kVgaPalette.begin());
  }
  const int index = colour.indexed.idx;
  if (index >= 16) {
    const auto found = std::find(kVgaIn256.begin(), kVgaIn256.end(), index);
    return found == kVgaIn256.end() ? -1 : static_cast<int>(found - kVgaIn256.begin());
  }
  const int pc = PcColourOfAnsi(index) + (index & kBright);
  // With eight colour codes, bold is what makes a foreground bright. The OR leaves an already
  // bright colour as it is.
  return codes == ColourCodes::Eight && bold ? pc | kBright : pc;
}

}  // namespace

Emulator::Emulator(int cols, int rows) : vt_(vterm_new(rows, cols)) {
  vterm_set_utf8(vt_, 1);
  VTermScreen* screen = vterm_obtain_screen(vt_);
  vterm_screen_enable_altscreen(screen, 1);
  // The screen needs this reset before the first bytes are fed.
  vterm_screen_reset(screen, 1);
}

Emulator::~Emulator() { vterm_free(vt_); }

void Emulator::Feed(std::string_view bytes) { vterm_input_write(vt_, bytes.data(), bytes.size()); }

Emulator::Shown Emulator::At(int x, int y, ColourCodes codes) const {
  VTermScreenCell cell{};
  // VTermPos takes the row first, hence y before x.
  vterm_screen_get_cell(vterm_obtain_screen(vt_), VTermPos{y, x}, &cell);
  const bool bold = cell.attrs.bold != 0;
  // A cell never written holds 0 and is read as a space. Bold is passed for the foreground only,
  // so it can't brighten the background.
  return {cell.chars[0] == 0 ? U' ' : static_cast<char32_t>(cell.chars[0]),
          PcColour(cell.fg, bold, codes), PcColour(cell.bg, false, codes), cell.attrs.blink != 0};
}

int Emulator::CursorX() const {
  VTermPos pos{};
  vterm_state_get_cursorpos(vterm_obtain_state(vt_), &pos);
  return pos.col;
}

int Emulator::CursorY() const {
  VTermPos pos{};
  vterm_state_get_cursorpos(vterm_obtain_state(vt_), &pos);
  return pos.row;
}

Emulator::Shown Expected(const ScreenCell& cell, ColourMode mode) {
  const TerminalLook look = LookOf(cell.Attr, mode);
  return {Cp437Glyph(cell.Char), look.Foreground, look.Background, look.Blink};
}

std::string FirstDifference(const Emulator& emulator, const ScreenCell* cells, int cols, int rows,
                            ColourMode mode) {
  auto describe = [](const Emulator::Shown& s) {
    return "U+" + std::to_string(static_cast<uint32_t>(s.Glyph)) + " fg " +
           std::to_string(s.Foreground) + " bg " + std::to_string(s.Background) +
           (s.Blink ? " blink" : "");
  };
  for (int y = 0; y < rows; ++y)
    for (int x = 0; x < cols; ++x) {
      const Emulator::Shown shown = emulator.At(x, y, mode.Codes);
      // Cells lie row by row: with 80 columns, (3, 2) is index 163.
      const Emulator::Shown wanted = Expected(cells[y * cols + x], mode);
      if (!(shown == wanted))
        return "cell (" + std::to_string(x) + ", " + std::to_string(y) + ") shows " +
               describe(shown) + ", should show " + describe(wanted);
    }
  return "";
}

}  // namespace vantorel::testing
