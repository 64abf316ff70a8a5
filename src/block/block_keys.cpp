#include "block/block_keys.h"

namespace vantorel {

BlockKey ReadBlockKey(Console& console) {
  BlockKey key;
  key.Char = console.ReadChar();
  if (key.Char == 0) key.Scan = console.ReadChar();
  return key;
}

BlockKey ReadUpperBlockKey(Console& console) {
  BlockKey key = ReadBlockKey(console);
  if (key.Char >= 'a' && key.Char <= 'z') key.Char = static_cast<uint8_t>(key.Char - 'a' + 'A');
  return key;
}

BlockKey ReadBlockKeyOf(Console& console, std::string_view accepted) {
  for (;;) {
    BlockKey key = ReadUpperBlockKey(console);
    if (key.Extended() || accepted.find(static_cast<char>(key.Char)) != std::string_view::npos) {
      return key;
    }
  }
}

}  // namespace vantorel
