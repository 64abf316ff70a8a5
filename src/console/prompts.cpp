#include "console/prompts.h"

#include "console/pipe_writer.h"
#include "console/strings.h"
#include "platform/key_codes.h"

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
  console.Write(defaultYes ? "Yes" : "No");
  char answer = 0;
  while (answer == 0) {
    const uint8_t ch = UpperChar(console.ReadTypedChar());
    if (ch == chr::Enter)
      answer = defaultYes ? 'Y' : 'N';
    else if (ch == 'Y' || ch == 'N')
      answer = static_cast<char>(ch);
  }
  if (answer == 'Y' && !defaultYes) console.Write("\b\bYes");
  if (answer == 'N' && defaultYes) console.Write("\b\b\bNo ");
  console.WriteLn();
  return answer == 'Y';
}

}  // namespace vantorel
