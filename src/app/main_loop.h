#pragma once
#include "editor/session.h"
#include "files/autosave_journal.h"
#include "platform/key_source.h"

namespace vantorel {

// The program's spine after the settings are read: the start-up screen and wait, the
// initial state, the command-line file, the journals left by an earlier run, the main loop
// (with the autosave journal) until the exit is confirmed, and the farewell lines.
void RunEditor(Session& s);

// One pass of the main loop: the screen fitted to the window, what bit 7 shows (the image's iCE
// colours), view, status line, one key, file-name line, dispatch, and the exit dialogue when the
// key asked to quit. With a journal, the wait for the key lets it write when it is due.
void MainLoopPass(Session& s, AutosaveJournal* journal = nullptr);

// Pieces of one main-loop pass, exposed for tests.
void DispatchKey(Session& s, KeyCode key);
void ExitDialogue(Session& s);

}  // namespace vantorel
