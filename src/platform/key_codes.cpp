/*
 * Treats a character's position in a string as its US-keyboard scan code, and builds Alt key codes
 * on that lookup.
 */
#include "platform/key_codes.h"

#include <string_view>

namespace vantorel {

namespace {
// Scan codes 0x02..0x35 of the US keyboard, unshifted.
constexpr char kRowChars[] =
    "\0\0" "1234567890-=" "\0\0" "qwertyuiop[]" "\0\0" "asdfghjkl;'`" "\0\\" "zxcvbnm,./";
// The explicit length keeps the embedded NULs; from the pointer alone the view would be empty. 'a'
// sits at index 30, so its scan code is 0x1E.
constexpr std::string_view kRowKeys(kRowChars, sizeof(kRowChars) - 1);
}  // namespace

uint8_t ScanCodeOfChar(uint8_t ch) {
  if (ch >= 'A' && ch <= 'Z') ch = static_cast<uint8_t>(ch - 'A' + 'a');
  if (ch == 0) return 0;
  if (ch == ' ') return scan::Space;
  size_t at = kRowKeys.find(static_cast<char>(ch));
  return at == std::string_view::npos ? 0 : static_cast<uint8_t>(at);
}

KeyCode AltKey(char ch) {
  uint8_t code = ScanCodeOfChar(static_cast<uint8_t>(ch));
  if (ch == '-') return MakeKey(scan::AltMinus, 0);
  if (ch == '=') return MakeKey(scan::AltEquals, 0);
  if (ch >= '1' && ch <= '9') return MakeKey(static_cast<uint8_t>(0x78 + (ch - '1')), 0);
  if (ch == '0') return MakeKey(0x81, 0);
  return MakeKey(code, 0);
}

}  // namespace vantorel
