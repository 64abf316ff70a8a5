#pragma once
#include <string>

#include "editor/editor_state.h"
#include "editor/session.h"

namespace vantorel {

// "(x ,y  )" in its colours: the cursor column in 2 and row in 3 characters.
std::string PositionText(const EditorState& e);
// Row 25: position, colour sample, modes, character set. 79 characters, so nothing scrolls.
void WriteStatusLine(Session& s);
// Row 24 after each key: the current file's name, when ShowFileName is on.
void WriteFileNameLine(Session& s);

}  // namespace vantorel
