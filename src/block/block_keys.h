#pragma once
#include <cstdint>
#include <string_view>

#include "console/console.h"

namespace vantorel {

// One key as block mode reads it, a byte at a time: a character, or Char 0 and the scan
// code of an extended key.
struct BlockKey {
  uint8_t Char = 0;
  uint8_t Scan = 0;
  bool Extended() const { return Char == 0; }
};

BlockKey ReadBlockKey(Console& console);       // as typed
BlockKey ReadUpperBlockKey(Console& console);  // letters upper-cased
// Waits for one of `choices` (upper-case letters, "\x1b" for Esc) and returns it; other
// characters and extended keys are read whole and ignored.
uint8_t ReadChoice(Console& console, std::string_view choices);

}  // namespace vantorel
