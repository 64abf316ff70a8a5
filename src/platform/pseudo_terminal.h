#pragma once
#include <string>
#include <string_view>

namespace vantorel {

// A pseudo-terminal for driving the real Terminal without a person: the program side is
// what a Terminal is built on, the emulator side is where a test or a benchmark types
// and reads what the program sent.
class PseudoTerminal {
 public:
  explicit PseudoTerminal(int cols = 80, int rows = 25);
  ~PseudoTerminal();
  PseudoTerminal(const PseudoTerminal&) = delete;
  PseudoTerminal& operator=(const PseudoTerminal&) = delete;

  int ProgramFd() const { return program_; }
  int EmulatorFd() const { return emulator_; }
  // Sets the window size (the program learns of it on SIGWINCH).
  void Resize(int cols, int rows);
  void Type(std::string_view bytes);
  // What the program sent, read until nothing more arrives for `quietMs`.
  std::string ReadOutput(int quietMs = 50);
  // Hangs up, as a closed terminal window does.
  void CloseEmulator();

 private:
  int emulator_ = -1;
  int program_ = -1;
};

}  // namespace vantorel
