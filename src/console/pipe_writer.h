#pragma once
#include <string_view>

#include "console/console.h"

namespace vantorel {

// Writes text at the cursor, turning "|NN" codes into colours: 00..15 set the foreground,
// 16..23 the background; blink is never touched. Anything else is written as it stands.
void WritePipe(Console& console, std::string_view text);
// WritePipe of text + CR LF, the whole cut to 255 characters.
void WritePipeLn(Console& console, std::string_view text);

}  // namespace vantorel
