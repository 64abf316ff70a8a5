#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <thread>

#include "console/console.h"
#include "editor/session.h"
#include "platform/memory.h"
#include "platform/pseudo_terminal.h"
#include "platform/terminal.h"

namespace vantorel::bench {

// The real terminal backend writing into a pseudo-terminal (80 x 25 unless told
// otherwise): the program side
// runs a Terminal (TERM=xterm-256color unless told otherwise), the other side is drained
// by a thread that counts the bytes sent, as a terminal emulator would read them.
class BenchTerminal {
 public:
  explicit BenchTerminal(const char* term = "xterm-256color", ScreenSize size = kPageSize);
  ~BenchTerminal();
  BenchTerminal(const BenchTerminal&) = delete;
  BenchTerminal& operator=(const BenchTerminal&) = delete;

  Terminal& terminal() { return *terminal_; }
  // Sends bytes to the program as if typed.
  void Type(std::string_view bytes) { pty_.Type(bytes); }
  // The bytes the program sent since the last call, once its output has settled.
  std::size_t TakeSentBytes();

 private:
  void Drain();

  PseudoTerminal pty_;
  std::unique_ptr<Terminal> terminal_;
  std::atomic<std::size_t> sent_{0};
  std::size_t taken_ = 0;
  std::atomic<bool> stop_{false};
  std::thread drainer_;
};

// A Session on a BenchTerminal of `size`, in the state the editor starts editing in.
struct BenchEditor {
  explicit BenchEditor(ScreenSize size = kPageSize);
  BenchTerminal pty;
  Console console{pty.terminal(), pty.terminal()};
  Memory memory;
  Session s{console, memory};
};

// Fills the image with characters and colours from a fixed pseudo-random sequence.
void FillColourful(ImageBuffer& image, uint32_t seed);

}  // namespace vantorel::bench
