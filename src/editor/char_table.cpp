#include "editor/char_table.h"

#include <string>

#include "console/pipe_writer.h"
#include "console/prompts.h"
#include "console/version.h"
#include "editor/changes.h"
#include "editor/char_sets.h"
#include "editor/window_layout.h"
#include "pc/key_codes.h"
#include "text/strings.h"

namespace vantorel {

namespace {

// The grid: code 16 * row + column at screen column kLeft + 4 * column, row kTop + row.
constexpr int kLeft = 10, kTop = 4, kStep = 4, kSide = 16;
constexpr int kCodeRow = 21, kSetRow = 22, kHelpRow = 24;

int ColumnOf(int code) { return kLeft + kStep * (code % kSide); }
int RowOf(int code) { return kTop + code / kSide; }

const char kHexDigits[] = "0123456789ABCDEF";

std::string Hex(int code) { return {kHexDigits[code / 16], kHexDigits[code % 16]}; }

void Put(Console& con, int x, int y, uint8_t ch, uint8_t attr) {
  con.At(x, y) = ScreenCell{ch, attr};
}

void DrawFrame(Session& s) {
  Console& con = s.console;
  WritePipe(con, "|16");
  con.ClrScr();
  WritePipe(con, ColouredTitle() + " |15- |11C|03haracter |11T|03able");
  for (int column = 0; column < kSide; ++column)
    Put(con, kLeft + kStep * column, kTop - 1, kHexDigits[column], 0x08);
  for (int row = 0; row < kSide; ++row) {
    Put(con, kLeft - 5, kTop + row, kHexDigits[row], 0x08);
    Put(con, kLeft - 4, kTop + row, '_', 0x08);
    for (int column = 0; column < kSide; ++column)
      Put(con, kLeft + kStep * column, kTop + row, static_cast<uint8_t>(row * kSide + column),
          s.state.CurrentAttr);
  }
  con.GotoXY(1, kHelpRow);
  WritePipe(con,
            "|15Arrows|07, |15Home|07/|15End|07, |15PgUp|07/|15PgDn|07 or the |15Mouse |08- "
            "|07Move the Highlight");
  con.GotoXY(1, kHelpRow + 1);
  WritePipe(con,
            "|15Enter |08- |07Type It   |15F1|07..|15F10 |08- |07Put It on That Key   "
            "|15Esc |08- |07Leave");
}

// The brackets round the highlighted cell, its codes and the current set.
void DrawHighlight(Session& s, int code, bool on) {
  Console& con = s.console;
  const uint8_t attr = on ? 0x0F : 0x00;
  Put(con, ColumnOf(code) - 1, RowOf(code), on ? '[' : ' ', attr);
  Put(con, ColumnOf(code) + 1, RowOf(code), on ? ']' : ' ', attr);
  if (!on) return;
  con.GotoXY(1, kCodeRow);
  WritePipe(con, "|15Character |08: |07");
  Put(con, con.WhereX(), kCodeRow, static_cast<uint8_t>(code), s.state.CurrentAttr);
  con.GotoXY(con.WhereX() + 1, kCodeRow);
  WritePipe(con, "   |15Decimal |08: |11" + PadRight(IntToStr(code), 3) + "   |15Hex |08: |11" +
                     Hex(code));
  con.ClrEol();
  con.GotoXY(1, kSetRow);
  WritePipe(con, "|14Set " + PadRight(IntToStr(s.state.CharSet), 2) + "|08:");
  for (int k = 1; k <= kCharSetKeys; ++k) {
    WritePipe(con, " |11F" + IntToStr(k) + "|08=");
    Put(con, con.WhereX(), kSetRow, CurrentSetChar(s, k), s.state.CurrentAttr);
    con.GotoXY(con.WhereX() + 1, kSetRow);
  }
  con.ClrEol();
}

}  // namespace

int CharTableStep(int code, uint8_t scanCode) {
  const int row = code / kSide, column = code % kSide;
  switch (scanCode) {
    case scan::Right: return (code + 1) % 256;
    case scan::Left: return (code + 255) % 256;
    case scan::Down: return (code + kSide) % 256;
    case scan::Up: return (code + 256 - kSide) % 256;
    case scan::Home: return row * kSide;
    case scan::End: return row * kSide + kSide - 1;
    case scan::PgUp: return column;
    case scan::PgDn: return (kSide - 1) * kSide + column;
    default: return code;
  }
}

std::optional<int> CharTableCodeAt(int x, int y) {
  const int row = y - kTop, offset = x - (kLeft - 1);
  if (row < 0 || row >= kSide || offset < 0 || offset >= kSide * kStep) return std::nullopt;
  if (offset % kStep == 3) return std::nullopt;  // the gap between two cells
  return row * kSide + offset / kStep;
}

CharTableChoice CharTable(Session& s) {
  Console& con = s.console;
  CharTableChoice choice;
  {
    const PageLayout layout(s);
    HideCursor(con);
    DrawFrame(s);
    int code = s.image.At(s.state.CursorX, s.state.CursorY).Char;
    while (true) {
      DrawHighlight(s, code, true);
      const KeyCode key = con.ReadKeyCode();
      int next = code;
      if (key == key::Mouse) {
        const MouseEvent& mouse = con.Mouse();
        if (mouse.Is(MouseAction::Press)) {
          if (const std::optional<int> at = CharTableCodeAt(mouse.X, mouse.Y)) next = *at;
        } else if (mouse.Action == MouseAction::WheelUp) {
          next = CharTableStep(code, scan::Up);
        } else if (mouse.Action == MouseAction::WheelDown) {
          next = CharTableStep(code, scan::Down);
        }
      } else if (IsExtended(key)) {
        const uint8_t scanCode = ScanOf(key);
        if (const int n = FKeyNumber(scanCode)) {
          SetCurrentSetChar(s, n, static_cast<uint8_t>(code));
          choice.SetChanged = true;
        }
        // Another set, as in the editor: Alt-F1..F10 sets 1..10, Ctrl-F1..F5 sets 11..15.
        if (const int n = AltFKeyNumber(scanCode)) s.state.CharSet = n;
        if (const int n = CtrlFKeyNumber(scanCode); n >= 1 && n <= 5) s.state.CharSet = 10 + n;
        next = CharTableStep(code, scanCode);
      } else if (CharOfKey(key) == chr::Enter) {
        choice.Typed = static_cast<uint8_t>(code);
        break;
      } else if (CharOfKey(key) == chr::Esc) {
        break;
      }
      DrawHighlight(s, code, false);
      code = next;
    }
    WritePipe(con, "|16");
    con.ClrScr();
  }
  ViewPaintedOver(s);
  return choice;
}

}  // namespace vantorel
