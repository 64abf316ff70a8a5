#pragma once
#include "editor/session.h"

namespace vantorel {

// The splash screen and its wait, the initial state of the editor and the command-line
// file.
void StartUp(Session& s);
// The farewell rows written before the program ends.
void Farewell(Session& s);

}  // namespace vantorel
