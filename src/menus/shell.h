#pragma once
#include <string>

#include "editor/session.h"

namespace vantorel {

// Alt-J: runs the user's shell and comes back to the editor.
void ShellToDos(Session& s);

}  // namespace vantorel
