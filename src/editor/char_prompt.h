#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "editor/session.h"

namespace vantorel {

// The character a prompt that takes one character gets: a typed one (Backspace and Tab
// passed over, Enter too unless `enterChar` says what it stands for), or the current set's
// for F1..F10; the keys of CharSetKeys (editor/char_sets.h) change the set while it waits,
// the status line showing it at once. Nothing after Esc.
std::optional<uint8_t> ReadPromptChar(Session& s, std::optional<uint8_t> enterChar = std::nullopt);
// Writes `prompt` on the prompt row and reads the character a tool draws with
// (ReadPromptChar, Enter for `enterChar`); the prompt row is clear afterwards.
std::optional<uint8_t> ReadDrawingChar(Session& s, std::string_view prompt, uint8_t enterChar);

}  // namespace vantorel
