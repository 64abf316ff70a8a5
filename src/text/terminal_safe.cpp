#include "text/terminal_safe.h"

#include <cstdint>

namespace vantorel {

namespace {

// The length of the valid UTF-8 sequence starting text[i] that is no control, 0 when there
// is none: overlong forms, surrogates and code points past U+10FFFF are invalid.
size_t PrintableSequence(std::string_view text, size_t i) {
  const auto byte = [&](size_t k) { return static_cast<uint8_t>(text[k]); };
  const uint8_t lead = byte(i);
  if (lead >= 0x20 && lead < 0x7F) return 1;
  size_t length = 0;
  uint32_t point = 0, least = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, point = lead & 0x1Fu, least = 0xA0;  // below U+00A0: a C1 control
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, point = lead & 0x0Fu, least = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, point = lead & 0x07u, least = 0x10000;
  } else {
    return 0;
  }
  if (i + length > text.size()) return 0;
  for (size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0u) != 0x80) return 0;
    point = point << 6 | (byte(i + k) & 0x3Fu);
  }
  if (point < least || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return 0;
  return length;
}

}  // namespace

std::string TerminalSafe(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string safe;
  safe.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    if (const size_t length = PrintableSequence(text, i)) {
      safe.append(text.substr(i, length));
      i += length;
      continue;
    }
    // A C1 control's second byte then stands alone, as invalid as any stray byte.
    const auto b = static_cast<uint8_t>(text[i++]);
    safe += {'\\', 'x', kHex[b >> 4], kHex[b & 0x0Fu]};
  }
  return safe;
}

void WriteMessage(std::ostream& out, std::string_view message) {
  out << "vantorel: " << TerminalSafe(message) << '\n';
}

}  // namespace vantorel
