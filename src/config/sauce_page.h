#pragma once
#include "editor/session.h"

namespace vantorel {

// The page of Alt-T: the picture's SAUCE credits (title, author, group, comment lines) and
// its iCE mode. Q keeps the changes, Esc leaves the image as it was.
void SaucePage(Session& s);

}  // namespace vantorel
