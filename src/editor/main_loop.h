#pragma once
#include "editor/session.h"
#include "platform/key_source.h"

namespace vantorel {

// The program's spine after the settings are read: the start-up screen and wait, the
// initial state, the command-line file, the main loop until the exit is confirmed, and
// the farewell lines.
void RunEditor(Session& s);

// Pieces of one main-loop pass, exposed for tests.
void WriteStatusLine(Session& s);
void WriteFileNameLine(Session& s);
void DispatchKey(Session& s, KeyCode key);
void ExitDialogue(Session& s);

}  // namespace vantorel
