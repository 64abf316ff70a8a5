// Bytes per step of a floating 40 x 10 block straight through the screen writer with
// xterm-256color's capabilities, with and without the terminal's character insert and
// delete: over the corpus's densest view, and over a view of random characters whose colour
// changes every 8 cells, closer to drawn art.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <span>
#include <vector>

#include "bench_terminal.h"
#include "files/read_image.h"
#include "platform/screen_writer.h"

namespace vantorel::bench {

// The view of an 80 x 25 window: every row but the prompt row and the status line.
constexpr int kViewRows = kScreenRows - 2;
namespace {

enum class Under { DensestView, ColourRuns };

void FloatingBlockStep(benchmark::State& state, bool insertDelete, Under under) {
  auto editor = std::make_unique<BenchEditor>();
  ImageBuffer image;
  int top = 1;
  if (under == Under::DensestView) {
    const DensestView& densest = FindDensestView(editor->s);
    if (densest.path.empty()) {
      state.SkipWithError("no corpus");
      return;
    }
    image = ReadImageFile(editor->s, densest.path).loaded->image;
    top = densest.top;
  } else {
    FillColourful(image, 7);
    const std::span<Cell> cells = image.Cells();
    for (size_t i = 0; i < cells.size(); ++i) cells[i].Attr = cells[i - i % 8].Attr;
  }
  TerminalCapabilities caps = ReadTerminfo("xterm-256color", -1).value();
  if (!insertDelete) caps.InsertChar = caps.InsertChars = caps.DeleteChar = caps.DeleteChars = "";
  const ColourMode mode{ColourCodes::Indexed256, image.Ice()};
  ScreenWriter writer(caps, mode);
  std::vector<ScreenCell> view(kScreenCells), screen(kScreenCells);
  for (int y = 0; y < kViewRows; ++y)
    for (int x = 0; x < kScreenCols; ++x) {
      const Cell& cell = image.At(x + 1, top + y);
      view[y * kScreenCols + x] = {cell.Char, cell.Attr};
    }
  // The block: a copy of the view's rows 1..10, columns 1..40, floating at row 10.
  auto compose = [&](int left) {
    screen = view;
    for (int y = 0; y < 10; ++y)
      std::copy_n(view.begin() + y * kScreenCols, 40,
                  screen.begin() + (9 + y) * kScreenCols + left);
  };
  compose(19);
  writer.Update({screen.data(), kScreenCols, kScreenRows, 1, 1, CursorShape::Hidden});
  std::size_t bytes = 0, ideal = 0;
  long steps = 0;
  Pen pen;
  std::vector<ScreenCell> before;
  for (auto _ : state) {
    before = screen;
    compose(steps++ % 2 == 0 ? 20 : 19);
    bytes +=
        writer.Update({screen.data(), kScreenCols, kScreenRows, 1, 1, CursorShape::Hidden}).size();
    state.PauseTiming();
    ideal += IdealBytes(before.data(), screen.data(), mode, pen);
    state.ResumeTiming();
  }
  state.counters["bytes"] =
      benchmark::Counter(static_cast<double>(bytes), benchmark::Counter::kAvgIterations);
  // What a writer that rewrites every changed cell at the least cost would send.
  state.counters["ideal"] =
      benchmark::Counter(static_cast<double>(ideal), benchmark::Counter::kAvgIterations);
}

BENCHMARK_CAPTURE(FloatingBlockStep, insert_delete, true, Under::DensestView);
BENCHMARK_CAPTURE(FloatingBlockStep, rewriting, false, Under::DensestView);
BENCHMARK_CAPTURE(FloatingBlockStep, runs_insert_delete, true, Under::ColourRuns);
BENCHMARK_CAPTURE(FloatingBlockStep, runs_rewriting, false, Under::ColourRuns);

}  // namespace
}  // namespace vantorel::bench
