#pragma once
#include "editor/session.h"

namespace vantorel {

// Copies image rows TopLine..TopLine+22 to screen rows 1..23.
void Redraw(Session& s);
// Every cell blank (space, DefaultAttr), CurrentFileName emptied, Modified cleared.
void ClearImage(Session& s);

}  // namespace vantorel
