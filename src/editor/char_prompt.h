#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "editor/session.h"

namespace vantorel {

// Writes `prompt` on the prompt row and reads the character a tool draws with: a typed
// character, F1..F10 for the current character set's (Alt-1..Alt-0 and Alt-F1..F10 choose
// the set meanwhile, shown on the status line), Enter for `enterChar`; nothing after Esc.
std::optional<uint8_t> ReadDrawingChar(Session& s, std::string_view prompt, uint8_t enterChar);

}  // namespace vantorel
