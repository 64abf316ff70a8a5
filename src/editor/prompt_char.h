#pragma once
#include <cstdint>
#include <optional>

#include "editor/session.h"

namespace vantorel {

// The character a prompt that takes one character gets: a typed one (Backspace, Tab and
// Enter passed over), or the current set's for F1..F10; the keys of CharSetKeys
// (editor/char_sets.h) change the set while it waits, the status line showing it at once.
// Nothing after Esc.
std::optional<uint8_t> ReadPromptChar(Session& s);

}  // namespace vantorel
