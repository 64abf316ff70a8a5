#pragma once
#include <cstdint>
#include <optional>
#include <span>

#include "editor/session.h"
#include "pc/key_codes.h"

namespace vantorel {

// The character sets F1..F10 type, the settings' CharSets (editor/char_set_table.h).

// set 1..15, key 1..10.
uint8_t CharOf(const Session& s, int set, int key);
uint8_t CurrentSetChar(const Session& s, int key);
// Puts `ch` on key 1..10 of the current set.
void SetCurrentSetChar(Session& s, int key, uint8_t ch);
// The set `step` sets away from `set`, wrapping round within 1..15.
int SteppedCharSet(int set, int step);
// The keys that choose a set, at any time: Alt-1..Alt-9, Alt-0 and Alt-F1..F10 sets 1..10,
// Ctrl-F1..F5 sets 11..15 (Set), Alt-, and Alt-. the previous and next set (Step -1, 1).
struct CharSetKey {
  KeyCode Key;
  int Set = 0;
  int Step = 0;
};
std::span<const CharSetKey> CharSetKeys();
// The set the extended key `key` chooses when the current set is `current`, if it is one of
// CharSetKeys.
std::optional<int> CharSetChosenBy(KeyCode key, int current);
// Asks on row 24 for a set 1..15 and makes it the current one; any other answer keeps it.
void AskCharSet(Session& s);

}  // namespace vantorel
