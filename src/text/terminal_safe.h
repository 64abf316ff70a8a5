#pragma once
#include <ostream>
#include <string>
#include <string_view>

namespace vantorel {

// `text` made safe to write to a terminal: each byte 0x00-0x1F and 0x7F, each byte of a
// C1 control (U+0080-U+009F) in valid UTF-8, and each byte that is not part of valid UTF-8
// becomes a "\x1b" style escape; everything else is kept.
std::string TerminalSafe(std::string_view text);
// How every message of the program reaches standard error or a terminal after the editor:
// "vantorel: " and the message made safe, then a new line.
void WriteMessage(std::ostream& out, std::string_view message);

}  // namespace vantorel
