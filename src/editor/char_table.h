#pragma once
#include <cstdint>
#include <optional>

#include "editor/session.h"

namespace vantorel {

// What the character table was left with: the character to type (Enter), if any, and
// whether F1..F10 changed the current set.
struct CharTableChoice {
  std::optional<uint8_t> Typed;
  bool SetChanged = false;
};

// The page of all 256 characters, 16 x 16 in the current colour, opened on the character
// under the cursor. Arrows, Home/End (the row's ends), PgUp/PgDn (the column's ends), the
// wheel and a click move the highlight; Enter chooses it, Esc leaves, F1..F10 put it on that
// key of the current set, Alt-F1..F10 and Ctrl-F1..F5 choose the current set.
CharTableChoice CharTable(Session& s);

// The code a key's scan code moves the highlight from `code` to.
int CharTableStep(int code, uint8_t scanCode);
// The code whose cell holds the screen cell (x, y), or nothing.
std::optional<int> CharTableCodeAt(int x, int y);

}  // namespace vantorel
