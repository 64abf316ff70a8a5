#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

namespace vantorel {

// Pasted text (UTF-8, as the terminal sends it) as the code page 437 characters it puts in
// a picture: each character that is a CP437 glyph becomes that glyph, CR, LF and CR LF a
// line break, any other control nothing, and a character with no glyph (or a byte that is
// no UTF-8) a "?".
struct PastedText {
  static constexpr uint16_t kLineBreak = 0x100;
  std::vector<uint16_t> Chars;  // CP437 bytes, and kLineBreak
  int Unknown = 0;              // the characters that became "?"
};
PastedText ReadPastedText(std::string_view utf8);

}  // namespace vantorel
