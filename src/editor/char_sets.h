#pragma once
#include <cstdint>

#include "editor/session.h"

namespace vantorel {

// The character sets F1..F10 type, the settings' CharSets (editor/char_set_table.h).

// set 1..15, key 1..10.
uint8_t CharOf(const Session& s, int set, int key);
uint8_t CurrentSetChar(const Session& s, int key);
// Puts `ch` on key 1..10 of the current set.
void SetCurrentSetChar(Session& s, int key, uint8_t ch);
// The set `step` sets away from `set`, wrapping round within 1..15.
int SteppedCharSet(int set, int step);
// Asks on row 24 for a set 1..15 and makes it the current one; any other answer keeps it.
void AskCharSet(Session& s);

}  // namespace vantorel
