#pragma once
#include <string>

struct termios;

namespace vantorel {

// Process-wide signal handling for the terminal. A fatal signal writes the restoring bytes
// and the saved tty modes back before the process dies of it. A hang-up (the connection
// dropped), SIGINT, SIGTERM and SIGQUIT only ask the program to end: they are noted and wake a
// poll, so that the key wait ends the program with the terminal still usable and the main program
// can rescue the unsaved changes first. SIGWINCH is noted and wakes a poll.

// Installs the handlers once; signals the process ignores stay ignored.
void InstallTerminalSignals();
// What a fatal signal sends to `fd` and the modes it restores (`modes` may be null).
void ArmTerminalRestore(int fd, const std::string& bytes, const termios* modes);
void DisarmTerminalRestore();
// The read end of a pipe that becomes readable on SIGWINCH and on a signal asking to end.
int SignalWakeFd();
// True once after each window-size change; empties the wake pipe.
bool TakeResize();
// The first signal that asked the program to end, 0 while none did.
int EndingSignal();
// The terminal hung up without a signal yet: noted as the hang-up it is.
void NoteHangUp();
// Ends the process by the signal that asked it to end, with the signal's default action,
// so that whoever waits for it sees how it ended; returns when no such signal came, with
// those signals held back from then on, so that none arrives while the process exits.
void DieOfEndingSignal();

}  // namespace vantorel
