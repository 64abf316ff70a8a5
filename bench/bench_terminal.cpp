#include "bench_terminal.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "editor/view.h"
#include "files/read_image.h"
#include "pc/cp437.h"

namespace vantorel::bench {

// The view of an 80 x 25 window: every row but the prompt row and the status line.
constexpr int kViewRows = kScreenRows - 2;

BenchTerminal::BenchTerminal(const char* term, ScreenSize size)
    : pty_(size.Cols, size.Rows),
      terminal_(std::make_unique<Terminal>(pty_.ProgramFd(), pty_.ProgramFd(), term)) {
  drainer_ = std::thread([this] { Drain(); });
}

BenchTerminal::~BenchTerminal() {
  // The terminal goes first, while the thread still reads, so that anything it sends on closing
  // cannot block on a full buffer.
  terminal_.reset();
  stop_ = true;
  drainer_.join();
}

void BenchTerminal::Drain() {
  char buffer[65536];
  while (!stop_) {
    pollfd fd{pty_.EmulatorFd(), POLLIN, 0};
    // The 20 ms limit lets the loop see stop_ even when no output comes, so the destructor's join
    // is not held up.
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
  // Xorshift never leaves zero, so the lowest bit is forced on; seeds 2 and 3 therefore give the
  // same picture.
  uint32_t x = seed | 1;
  for (Cell& cell : image.Cells()) {
    x ^= x << 13;  // xorshift32
    x ^= x >> 17;
    x ^= x << 5;
    // Characters run from 0x21 to 0xFE, so none is a space; the mask below keeps attribute bit 7
    // clear.
    cell.Char = static_cast<uint8_t>(0x21 + (x >> 8) % 0xDE);
    cell.Attr = static_cast<uint8_t>((x >> 20) & 0x7F);
  }
}

const DensestView& FindDensestView(Session& s) {
  // Searched once per process: later calls get the first result, whatever session they pass.
  static const DensestView densest = [&s] {
    DensestView best;
    std::size_t most = 0;
    const std::filesystem::path folder = std::filesystem::path(VANTOREL_CORPUS_DIR) / "ans";
    std::error_code error;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
      files.push_back(entry.path());
    // Directory order is unspecified; sorting makes the first of equally costly views win every
    // time.
    std::sort(files.begin(), files.end());
    const ColourMode mode{ColourCodes::Indexed256};
    for (const std::filesystem::path& file : files) {
      ReadImageResult read = ReadImageFile(s, file.string());
      if (!read.loaded || read.loaded->image.Width() != kNewImageCols) continue;
      const ImageBuffer& image = read.loaded->image;
      // Pages do not overlap: 50 rows give tops 1 and 24, and the last four rows are not scored.
      for (int top = 1; top + kViewRows - 1 <= image.Height(); top += kViewRows) {
        std::vector<ScreenCell> blank(kScreenCells, ScreenCell{0, 0}), view = blank;
        for (int y = 0; y < kViewRows; ++y)
          for (int x = 0; x < kNewImageCols; ++x)
            view[y * kScreenCols + x] = {image.At(x + 1, top + y).Char,
                                         image.At(x + 1, top + y).Attr};
        Pen pen;
        const std::size_t bytes = IdealBytes(blank.data(), view.data(), mode, pen);
        if (bytes > most) {
          most = bytes;
          best = {file.string(), top};
        }
      }
    }
    return best;
  }();
  return densest;
}

std::size_t IdealBytes(const ScreenCell* before, const ScreenCell* after, ColourMode mode,
                       Pen& pen) {
  auto digits = [](int n) { return std::to_string(n).size(); };
  std::size_t bytes = 0;
  int cx = -1, cy = -1;
  std::string sgr;
  for (int y = 0; y < kScreenRows; ++y) {
    for (int x = 0; x < kScreenCols; ++x) {
      const int i = y * kScreenCols + x;
      if (before[i] == after[i]) continue;
      if (cx != x || cy != y) {
        // Moving from x = 5 to x = 12 on y = 9 costs 8 bytes as an address but 4 as a step
        // forward.
        std::size_t move = 4 + digits(y + 1) + digits(x + 1);
        if (cy == y && x > cx) move = std::min(move, x - cx == 1 ? 3 : 3 + digits(x - cx));
        if (x == 0 && cy == y - 1) move = std::min<std::size_t>(move, 2);
        bytes += move;
      }
      const Pen next = PenOf(after[i].Attr, mode);
      sgr.clear();
      AppendPenChange(sgr, pen, next, mode.Codes);
      // The caller's pen is updated, so colours carry over into its next call.
      pen = next;
      std::string glyph;
      AppendUtf8(glyph, Cp437Glyph(after[i].Char));
      bytes += sgr.size() + glyph.size();
      cx = x + 1;
      cy = y;
    }
  }
  return bytes;
}

}  // namespace vantorel::bench
