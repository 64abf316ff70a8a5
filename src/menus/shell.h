#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "editor/session.h"

namespace vantorel {

// Alt-J: runs the user's shell and comes back to the editor; any failure is reported on
// the prompt row.
void ShellToDos(Session& s);
// "/K PROMPT=[VN] " followed by the user's prompt.
std::string ShellCommandTail(std::string_view prompt);
// Hands the terminal to COMSPEC, else SHELL, else /bin/sh, started interactively, and takes
// it back. The prompt the tail sets is given to the shell as PROMPT, and the marker is put
// in front of PS1; bash, whose start-up files set PS1 afresh, is given BashStartup as its
// start-up file. 0 when the shell ran; 8 when less than 4,096 bytes are free.
uint16_t ExecShell(Session& s, std::string_view tail);
// The start-up file for bash: the user's ~/.bashrc, then the marker in front of PS1 (once,
// whether or not the user's file set PS1).
std::string BashStartup();

}  // namespace vantorel
