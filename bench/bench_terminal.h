#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

#include "console/console.h"
#include "editor/session.h"
#include "platform/memory.h"
#include "platform/pseudo_terminal.h"
#include "platform/terminal.h"
#include "platform/terminal_colours.h"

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

// The corpus's ANSI picture whose densest 23-row view costs the most bytes to draw, and
// that view's first row; no path without the corpus.
struct DensestView {
  std::string path;
  int top = 1;
};
const DensestView& FindDensestView(Session& s);

// The bytes an ideal writer sends to take the terminal from `before` to `after` (80 x 25
// each): every changed cell with the shortest of a cursor address, a step forward in the
// row or CR LF to the next row's start, and the shortest colour change from `pen`.
std::size_t IdealBytes(const ScreenCell* before, const ScreenCell* after, ColourMode mode,
                       Pen& pen);

}  // namespace vantorel::bench
