#include "editor/char_prompt.h"

#include "console/pipe_writer.h"
#include "console/prompts.h"
#include "editor/char_sets.h"
#include "editor/status_line.h"
#include "pc/key_codes.h"

namespace vantorel {

namespace {

// The character set an Alt-digit or Alt-F key chooses, or 0.
int SetChosenBy(KeyCode key) {
  const uint8_t scanCode = ScanOf(key);
  if (const int n = AltFKeyNumber(scanCode)) return n;
  if (scanCode == scan::Alt0) return 10;
  if (scanCode >= scan::Alt1 && scanCode < scan::Alt1 + 9) return scanCode - scan::Alt1 + 1;
  return 0;
}

}  // namespace

std::optional<uint8_t> ReadDrawingChar(Session& s, std::string_view prompt, uint8_t enterChar) {
  Console& con = s.console;
  ClearPromptLine(con);
  WritePipe(con, prompt);
  const int promptX = con.WhereX();
  ShowCursor(con);
  std::optional<uint8_t> chosen;
  for (;;) {
    const KeyCode key = con.ReadKeyCode();
    const uint8_t ch = CharOfKey(key);
    if (key == MakeKey(0, 0xE0)) {  // a typed alpha
      chosen = 0xE0;
      break;
    }
    if (IsExtended(key)) {
      if (const int n = FKeyNumber(ScanOf(key))) {
        chosen = CurrentSetChar(s, n);
        break;
      }
      if (const int set = SetChosenBy(key)) {
        s.state.CharSet = set;
        WriteStatusLine(s);
        con.GotoXY(promptX, con.PromptRow());
      }
      continue;
    }
    if (ch == chr::Esc) break;
    if (ch == chr::Enter) {
      chosen = enterChar;
      break;
    }
    if (ch != chr::Backspace && ch != chr::Tab) {
      chosen = ch;
      break;
    }
  }
  HideCursor(con);
  ClearPromptLine(con);
  return chosen;
}

}  // namespace vantorel
