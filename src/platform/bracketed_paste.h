#pragma once
#include <string_view>

namespace vantorel {

// Bracketed paste (mode 2004): the terminal marks pasted text, which the key decoder then
// takes whole. On while the program owns the screen, off whenever it hands the screen back
// (with the mouse reports), by any way out.
inline constexpr std::string_view kBracketedPasteOn = "\x1b[?2004h";
inline constexpr std::string_view kBracketedPasteOff = "\x1b[?2004l";

}  // namespace vantorel
