#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace vantorel {

// Code page 437 as the PC text screen draws it: every byte is a glyph, the control range
// 0x01..0x1F and 0x7F included (smileys, card suits, arrows, the house). Byte 0x00 shows as
// a space.

// The Unicode character that shows `byte`.
char32_t Cp437Glyph(uint8_t byte);
// The byte whose glyph is `code`; nothing for a character code page 437 lacks. U+0020 is
// the space 0x20, never 0x00.
std::optional<uint8_t> Cp437FromUnicode(char32_t code);
// Appends `code` to `out` as UTF-8.
void AppendUtf8(std::string& out, char32_t code);

}  // namespace vantorel
