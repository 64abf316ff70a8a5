#include "bench_terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <stdexcept>

#include "editor/view.h"

namespace vantorel::bench {

BenchTerminal::BenchTerminal(const char* term) {
  master_ = posix_openpt(O_RDWR | O_NOCTTY);
  if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) {
    throw std::runtime_error("no pseudo-terminal");
  }
  slave_ = open(ptsname(master_), O_RDWR | O_NOCTTY);
  if (slave_ < 0) throw std::runtime_error("cannot open the pseudo-terminal");
  winsize size{};
  size.ws_row = 25;
  size.ws_col = 80;
  ioctl(slave_, TIOCSWINSZ, &size);
  terminal_ = new Terminal(slave_, slave_, term);
  drainer_ = std::thread([this] { Drain(); });
}

BenchTerminal::~BenchTerminal() {
  delete terminal_;
  stop_ = true;
  drainer_.join();
  close(slave_);
  close(master_);
}

void BenchTerminal::Drain() {
  char buffer[65536];
  while (!stop_) {
    pollfd fd{master_, POLLIN, 0};
    if (poll(&fd, 1, 20) <= 0) continue;
    ssize_t n = read(master_, buffer, sizeof buffer);
    if (n > 0) sent_ += static_cast<std::size_t>(n);
  }
}

void BenchTerminal::Type(std::string_view bytes) {
  if (write(master_, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
    throw std::runtime_error("cannot type into the pseudo-terminal");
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

BenchEditor::BenchEditor() {
  console.SetTextMode();
  s.state = EditorState{};
  s.state.CurrentAttr = s.BlankAttr();
  ClearImage(s);
}

void FillColourful(ImageBuffer& image, uint32_t seed) {
  uint32_t x = seed | 1;
  for (Cell& cell : image.Cells) {
    x ^= x << 13;  // xorshift32
    x ^= x >> 17;
    x ^= x << 5;
    cell.Char = static_cast<uint8_t>(0x21 + (x >> 8) % 0xDE);
    cell.Attr = static_cast<uint8_t>((x >> 20) & 0x7F);
  }
}

}  // namespace vantorel::bench
