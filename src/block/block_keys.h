#pragma once
#include <cstdint>
#include <string_view>

#include "console/console.h"
#include "console/read_choice.h"  // ReadChoice, shared with the menus and the settings page
#include "pc/key_codes.h"

namespace vantorel {

// One key as block mode reads it, a byte at a time: a character, or Char 0 and the scan
// code of an extended key.
struct BlockKey {
  uint8_t Char = 0;
  uint8_t Scan = 0;
  bool Extended() const { return Char == 0; }
};

BlockKey ReadBlockKey(Console& console);  // as typed
// Reads keys, letters upper-cased, until an extended key or one of `accepted` arrives. A
// change of the window's size arrives as the extended key scan::Resize.
BlockKey ReadBlockKeyOf(Console& console, std::string_view accepted);

}  // namespace vantorel
