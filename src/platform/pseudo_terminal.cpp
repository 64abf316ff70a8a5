/*
 * Opens both ends of a pseudo-terminal and lets one process type into it and collect what comes
 * back. Bytes written to the emulator end arrive as input on the program end, and output makes the
 * way back.
 */
#include "platform/pseudo_terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

namespace vantorel {

PseudoTerminal::PseudoTerminal(int cols, int rows) {
  emulator_ = posix_openpt(O_RDWR | O_NOCTTY);
  if (emulator_ < 0 || grantpt(emulator_) != 0 || unlockpt(emulator_) != 0) {
    throw std::runtime_error("no pseudo-terminal");
  }
  program_ = open(ptsname(emulator_), O_RDWR | O_NOCTTY);
  if (program_ < 0) throw std::runtime_error("cannot open the pseudo-terminal");
  Resize(cols, rows);
}

PseudoTerminal::~PseudoTerminal() {
  close(program_);
  CloseEmulator();
}

void PseudoTerminal::Resize(int cols, int rows) {
  winsize size{};
  size.ws_col = static_cast<unsigned short>(cols);
  size.ws_row = static_cast<unsigned short>(rows);
  ioctl(program_, TIOCSWINSZ, &size);
}

void PseudoTerminal::Type(std::string_view bytes) {
  if (write(emulator_, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
    throw std::runtime_error("cannot type into the pseudo-terminal");
  }
}

// Each chunk restarts the quiet time, so output in bursts less than quietMs apart is gathered
// whole.
std::string PseudoTerminal::ReadOutput(int quietMs) {
  std::string output;
  char buffer[4096];
  pollfd fd{emulator_, POLLIN, 0};
  while (poll(&fd, 1, quietMs) > 0) {
    ssize_t n = read(emulator_, buffer, sizeof buffer);
    if (n <= 0) break;
    output.append(buffer, static_cast<size_t>(n));
  }
  return output;
}

// The -1 keeps the destructor from closing the descriptor a second time.
void PseudoTerminal::CloseEmulator() {
  if (emulator_ >= 0) close(emulator_);
  emulator_ = -1;
}

}  // namespace vantorel
