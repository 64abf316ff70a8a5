/*
 * Reads keys for block mode, joining the two bytes of an extended key into one BlockKey and, where
 * a set of accepted keys is given, dropping characters outside it.
 */
#include "block/block_keys.h"

namespace vantorel {

namespace {

BlockKey ReadWith(Console& console, uint8_t (Console::*readChar)()) {
  BlockKey key;
  key.Char = (console.*readChar)();
  if (key.Char == 0) key.Scan = (console.*readChar)();
  return key;
}

}  // namespace

BlockKey ReadBlockKey(Console& console) { return ReadWith(console, &Console::ReadChar); }

BlockKey ReadBlockKeyOf(Console& console, std::string_view accepted) {
  for (;;) {
    BlockKey key = ReadWith(console, &Console::ReadCharOrResize);
    // Upper-casing comes before the search, so `accepted` must list its letters as capitals.
    if (key.Char >= 'a' && key.Char <= 'z') key.Char = static_cast<uint8_t>(key.Char - 'a' + 'A');
    if (key.Extended() || accepted.find(static_cast<char>(key.Char)) != std::string_view::npos) {
      return key;
    }
  }
}

}  // namespace vantorel
