#pragma once
#include <string>

struct termios;

namespace vantorel {

// Process-wide signal handling for the terminal. A fatal signal (SIGHUP when the
// connection drops included) writes the restoring bytes and the saved tty modes back
// before the process dies of it; SIGWINCH is noted and wakes a poll.

// Installs the handlers once; signals the process ignores stay ignored.
void InstallTerminalSignals();
// What a fatal signal sends to `fd` and the modes it restores (`modes` may be null).
void ArmTerminalRestore(int fd, const std::string& bytes, const termios* modes);
void DisarmTerminalRestore();
// The read end of a pipe that becomes readable on SIGWINCH.
int ResizeWakeFd();
// True once after each window-size change; empties the wake pipe.
bool TakeResize();

}  // namespace vantorel
