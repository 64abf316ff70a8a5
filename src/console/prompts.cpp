#include "console/prompts.h"

#include "console/pipe_writer.h"
#include "pc/key_codes.h"
#include "text/strings.h"

namespace vantorel {

void HideCursor(Console& console) { console.SetCursorShape(CursorShape::Hidden); }
void ShowCursor(Console& console) { console.SetCursorShape(CursorShape::Thin); }
void ShowBlockCursor(Console& console) { console.SetCursorShape(CursorShape::Tall); }

void ClearPromptLine(Console& console) {
  console.GotoXY(1, console.PromptRow());
  console.ClrEol();
}

bool AskYesNo(Console& console, std::string_view prompt, char defaultAnswer) {
  const bool defaultYes = defaultAnswer == 'Y' || defaultAnswer == 'y';
  WritePipe(console, prompt);
  const int answerX = console.WhereX(), answerY = console.WhereY();
  console.Write(defaultYes ? "Yes" : "No");
  const int answerEnd = console.WhereX();
  char answer = 0;
  while (answer == 0) {
    const KeyCode key = console.ReadKeyCode();
    const MouseEvent& mouse = console.Mouse();
    const bool onAnswer = key == key::Mouse && mouse.Is(MouseAction::Press) && mouse.Y == answerY &&
                          mouse.X >= answerX && mouse.X < answerEnd;
    // Extended keys, the mouse among them, become 0, which matches none of the answers below and
    // keeps the loop waiting.
    const uint8_t ch = IsExtended(key) ? 0 : UpperChar(CharOfKey(key));
    if (ch == chr::Enter || onAnswer)
      answer = defaultYes ? 'Y' : 'N';
    else if (ch == 'Y' || ch == 'N')
      answer = static_cast<char>(ch);
  }
  // The cursor still stands right after the default, so the backspaces return to its first cell;
  // "No " needs its space to cover the "s" of "Yes".
  if (answer == 'Y' && !defaultYes) console.Write("\b\bYes");
  if (answer == 'N' && defaultYes) console.Write("\b\b\bNo ");
  console.WriteLn();
  return answer == 'Y';
}

}  // namespace vantorel
