#include "bench_terminal.h"

#include <poll.h>
#include <unistd.h>

#include <chrono>

#include "editor/view.h"

namespace vantorel::bench {

BenchTerminal::BenchTerminal(const char* term, ScreenSize size)
    : pty_(size.Cols, size.Rows),
      terminal_(std::make_unique<Terminal>(pty_.ProgramFd(), pty_.ProgramFd(), term)) {
  drainer_ = std::thread([this] { Drain(); });
}

BenchTerminal::~BenchTerminal() {
  terminal_.reset();
  stop_ = true;
  drainer_.join();
}

void BenchTerminal::Drain() {
  char buffer[65536];
  while (!stop_) {
    pollfd fd{pty_.EmulatorFd(), POLLIN, 0};
    if (poll(&fd, 1, 20) <= 0) continue;
    ssize_t n = read(pty_.EmulatorFd(), buffer, sizeof buffer);
    if (n > 0) sent_ += static_cast<std::size_t>(n);
  }
}

std::size_t BenchTerminal::TakeSentBytes() {
  // Settled: nothing new for 50 ms.
  std::size_t seen = sent_;
  for (;;) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::size_t now = sent_;
    if (now == seen) break;
    seen = now;
  }
  std::size_t bytes = seen - taken_;
  taken_ = seen;
  return bytes;
}

BenchEditor::BenchEditor(ScreenSize size) : pty("xterm-256color", size) {
  console.SetTextMode();
  s.state = EditorState{};
  s.state.CurrentAttr = s.BlankAttr();
  ClearImage(s);
}

void FillColourful(ImageBuffer& image, uint32_t seed) {
  uint32_t x = seed | 1;
  for (Cell& cell : image.Cells()) {
    x ^= x << 13;  // xorshift32
    x ^= x >> 17;
    x ^= x << 5;
    cell.Char = static_cast<uint8_t>(0x21 + (x >> 8) % 0xDE);
    cell.Attr = static_cast<uint8_t>((x >> 20) & 0x7F);
  }
}

}  // namespace vantorel::bench
