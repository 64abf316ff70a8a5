#pragma once
#include <string_view>

#include "editor/session.h"

namespace vantorel {

// Pasted text written at the cursor in the current colour, as typing would write it
// (overwriting, or inserting in insert mode): each line break starts the next row at the
// paste's first column, text past the image's right or bottom edge is cut, and the cursor
// ends after the last character written. Row 24 reports the characters that had no CP437
// glyph and became "?", and those cut at the edge. The caller makes it one undo step.
void PasteText(Session& s, std::string_view utf8);

}  // namespace vantorel
