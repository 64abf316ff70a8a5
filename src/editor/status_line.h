#pragma once
#include <string>

#include "editor/editor_state.h"
#include "editor/session.h"

namespace vantorel {

// "(x ,y  )" in its colours: the cursor column in 2 characters (3 in an image wider than
// 99 columns) and the row in 3 (more in an image taller than 999 rows), of `within`, the
// image the view shows.
std::string PositionText(const Session& s, const ImageBuffer& within);
// The status line (the last row): position, colour sample, modes, character set. At most 79
// characters, so nothing scrolls. Built from its pipe-coded template only when something
// but the cursor's position changed; otherwise the kept cells take the new digits.
void WriteStatusLine(Session& s);
// The prompt row after each key: the current file's name, when ShowFileName is on.
void WriteFileNameLine(Session& s);

}  // namespace vantorel
