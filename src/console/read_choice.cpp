/*
 * Waits for one of a set of keys; input is upper-cased before the lookup, so lower-case letters in
 * `accepted` never match.
 */
#include "console/read_choice.h"

namespace vantorel {

uint8_t ReadChoice(Console& console, std::string_view accepted) {
  for (;;) {
    uint8_t ch = console.ReadChar();
    if (ch >= 'a' && ch <= 'z') ch = static_cast<uint8_t>(ch - 'a' + 'A');
    const bool wanted = accepted.find(static_cast<char>(ch)) != std::string_view::npos;
    if (wanted) return ch;
    if (ch == 0) console.ReadChar();
  }
}

}  // namespace vantorel
