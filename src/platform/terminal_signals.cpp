#include "platform/terminal_signals.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>

namespace vantorel {

namespace {

constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGXCPU};
constexpr int kEndingSignals[] = {SIGHUP, SIGINT, SIGTERM, SIGQUIT};

// Read by the handlers: filled while no terminal is armed, then published by `armed`.
char restoreBytes[256];
size_t restoreLength = 0;
int restoreFd = -1;
termios restoreModes;
bool restoreHasModes = false;
volatile sig_atomic_t armed = 0;

volatile sig_atomic_t resized = 0;
volatile sig_atomic_t ending = 0;
int wakePipe[2] = {-1, -1};

void OnFatalSignal(int signal) {
  if (armed) {
    // Cleared first, so that a second fatal signal during the restore goes straight to dying.
    armed = 0;
    ssize_t ignored = write(restoreFd, restoreBytes, restoreLength);
    (void)ignored;
    if (restoreHasModes) tcsetattr(restoreFd, TCSANOW, &restoreModes);
  }
  // The handler was reset to the default action: dying of the signal as before.
  raise(signal);
}

// Keeps errno, since the interrupted code may be about to read it. When the pipe is full the byte
// is lost harmlessly: the pipe is readable already.
void Wake() {
  const int saved = errno;
  const char byte = 0;
  ssize_t ignored = write(wakePipe[1], &byte, 1);
  (void)ignored;
  errno = saved;
}

void OnResize(int) {
  resized = 1;
  Wake();
}

// A repeated signal changes nothing: a hang-up often comes twice, from the terminal and
// from the shell passing it on.
void OnEndingSignal(int signal) {
  if (ending == 0) ending = signal;
  Wake();
}

void Install(int signal, void (*handler)(int), int flags) {
  struct sigaction previous {};
  if (sigaction(signal, nullptr, &previous) == 0 && previous.sa_handler == SIG_IGN) return;
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = flags;
  sigaction(signal, &action, nullptr);
}

}  // namespace

void InstallTerminalSignals() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  if (pipe(wakePipe) == 0) {
    for (int fd : wakePipe) {
      // Non-blocking at both ends: a handler must not hang on a full pipe, and TakeResize reads
      // until the pipe is empty.
      fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
      fcntl(fd, F_SETFD, FD_CLOEXEC);
    }
  }
  // SA_RESETHAND puts the default action back before the handler runs, and SA_NODEFER leaves the
  // signal unblocked, so the handler's own raise ends the process at once.
  for (int signal : kFatalSignals) Install(signal, OnFatalSignal, SA_RESETHAND | SA_NODEFER);
  for (int signal : kEndingSignals) Install(signal, OnEndingSignal, SA_RESTART);
  Install(SIGWINCH, OnResize, SA_RESTART);
}

void ArmTerminalRestore(int fd, const std::string& bytes, const termios* modes) {
  // Disarmed while the fields change, so that a handler cannot use a half-written set. Bytes
  // beyond the buffer's 256 are cut off.
  armed = 0;
  restoreLength = std::min(bytes.size(), sizeof restoreBytes);
  std::memcpy(restoreBytes, bytes.data(), restoreLength);
  restoreFd = fd;
  restoreHasModes = modes != nullptr;
  if (modes) restoreModes = *modes;
  armed = 1;
}

void DisarmTerminalRestore() { armed = 0; }

int SignalWakeFd() { return wakePipe[0]; }

bool TakeResize() {
  char drain[64];
  // This also swallows the bytes of ending signals; `ending` stays set, so EndingSignal must be
  // asked separately after a wake-up.
  while (wakePipe[0] >= 0 && read(wakePipe[0], drain, sizeof drain) > 0) {
  }
  const bool was = resized != 0;
  resized = 0;
  return was;
}

int EndingSignal() { return ending; }

void NoteHangUp() {
  if (ending == 0) ending = SIGHUP;
}

void DieOfEndingSignal() {
  // Held back from here on: a hang-up that follows the end of the input (the terminal gone)
  // must not reach the process while it exits, where the leak checker of a sanitizer build
  // traces it and spun on such a signal.
  sigset_t held;
  sigemptyset(&held);
  for (int signal : kEndingSignals) sigaddset(&held, signal);
  sigprocmask(SIG_BLOCK, &held, nullptr);
  const int signal = ending;
  if (signal == 0) return;
  std::signal(signal, SIG_DFL);
  sigprocmask(SIG_UNBLOCK, &held, nullptr);
  raise(signal);
}

}  // namespace vantorel
