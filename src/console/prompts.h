#pragma once
#include <string_view>

#include "console/console.h"

namespace vantorel {

void HideCursor(Console& console);
void ShowCursor(Console& console);       // the normal thin cursor
void ShowBlockCursor(Console& console);  // the tall cursor
// Column 1 of the prompt row, cleared to the end of the row.
void ClearPromptLine(Console& console);
// Writes the prompt and "Yes" or "No" for the default ('Y' or 'N', either case), waits for
// Y, N or Enter (the default) or a click on the answer shown, shows the answer and ends the
// line.
bool AskYesNo(Console& console, std::string_view prompt, char defaultAnswer);

}  // namespace vantorel
