#include "editor/char_prompt.h"

#include "console/pipe_writer.h"
#include "console/prompts.h"
#include "editor/char_sets.h"
#include "editor/status_line.h"
#include "pc/key_codes.h"

namespace vantorel {

std::optional<uint8_t> ReadPromptChar(Session& s, std::optional<uint8_t> enterChar) {
  Console& con = s.console;
  for (;;) {
    const KeyCode key = con.ReadKeyCode();
    if (!IsExtended(key)) {
      const uint8_t ch = CharOfKey(key);
      if (ch == chr::Esc) return std::nullopt;
      if (ch == chr::Enter && enterChar) return enterChar;
      if (ch != chr::Backspace && ch != chr::Tab && ch != chr::Enter) return ch;
      continue;
    }
    // The character 0xE0 arrives as an extended key with scan code 0.
    if (ScanOf(key) == 0) return uint8_t{0xE0};
    if (const int n = FKeyNumber(ScanOf(key))) return CurrentSetChar(s, n);
    if (const std::optional<int> set = CharSetChosenBy(key, s.state.CharSet)) {
      s.state.CharSet = *set;
      const int x = con.WhereX(), y = con.WhereY();
      WriteStatusLine(s);
      con.GotoXY(x, y);
    }
  }
}

std::optional<uint8_t> ReadDrawingChar(Session& s, std::string_view prompt, uint8_t enterChar) {
  Console& con = s.console;
  ClearPromptLine(con);
  WritePipe(con, prompt);
  ShowCursor(con);
  const std::optional<uint8_t> chosen = ReadPromptChar(s, enterChar);
  HideCursor(con);
  ClearPromptLine(con);
  return chosen;
}

}  // namespace vantorel
