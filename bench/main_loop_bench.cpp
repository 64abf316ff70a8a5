// Bytes sent to the terminal and CPU time per main-loop pass, with the real terminal
// backend writing into a pseudo-terminal. Each pass reads one key that does nothing
// (F11), so what it sends is what the change before it made necessary.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "app/main_loop.h"
#include "bench_terminal.h"
#include "editor/view_position.h"
#include "editor/view_size.h"
#include "files/read_image.h"
#include "pc/key_codes.h"

namespace vantorel::bench {
namespace {

constexpr std::string_view kIdleKey = "\x1b[23~";  // F11: bound to nothing

// Runs `change` and then a main-loop pass per iteration, and reports the bytes sent. The
// image is `rows` high, its colourful 200 rows repeated so that rows 200 apart look the
// same; the cursor in column 40 of row `cursorY`, on screen row 10.
// The window is `window` cells, the image as wide as it (at most 160 columns).
template <typename Change>
void MeasurePasses(benchmark::State& state, Change change, int rows = kNewImageRows,
                   int cursorY = 10, ScreenSize window = kPageSize) {
  auto editor = std::make_unique<BenchEditor>(window);
  Session& s = editor->s;
  const int cols = std::min(window.Cols, kMaxImageCols);
  ImageBuffer colourful(cols, kNewImageRows);
  FillColourful(colourful, 1);
  s.image = ImageBuffer(cols, rows);
  for (int y = 1; y <= rows; ++y) {
    std::copy_n(colourful.Row((y - 1) % kNewImageRows + 1), cols, s.image.Row(y));
  }
  MoveCursorAndView(s, 40, cursorY, cursorY - 9);
  editor->pty.Type(kIdleKey);
  MainLoopPass(s);  // the first full screen
  editor->pty.TakeSentBytes();
  long passes = 0;
  for (auto _ : state) {
    change(s, passes++);
    editor->pty.Type(kIdleKey);
    MainLoopPass(s);
  }
  state.counters["bytes"] = benchmark::Counter(static_cast<double>(editor->pty.TakeSentBytes()),
                                               benchmark::Counter::kAvgIterations);
}

// (a) One cell of the view changes and the cursor moves on: the status line's column too.
void BM_PassOneCellChanged(benchmark::State& state) {
  MeasurePasses(state, [](Session& s, long pass) {
    const bool odd = pass % 2 != 0;
    Cell& cell = s.image.At(40, 10);
    cell.Char = odd ? 'A' : 'B';
    s.state.CursorX = s.state.ScreenCol = odd ? 41 : 40;
    s.state.DrawnTop = 0;
  });
}

// (b) Only the cursor moves (and with it the column on the status line).
void BM_PassCursorMove(benchmark::State& state) {
  MeasurePasses(state, [](Session& s, long pass) {
    s.state.CursorX = s.state.ScreenCol = pass % 2 != 0 ? 41 : 40;
  });
}

// (c) The view scrolls by one row (alternately down and back up), the cursor staying on
// its screen row.
void BM_PassScrollOneRow(benchmark::State& state) {
  MeasurePasses(state, [](Session& s, long pass) {
    s.state.TopLine = pass % 2 != 0 ? 50 : 51;
    s.state.CursorY = s.state.TopLine + s.state.ScreenRow - 1;
  });
}

// (d) Every cell of the view changes.
void BM_PassFullRedraw(benchmark::State& state) {
  ImageBuffer other;
  FillColourful(other, 2);
  MeasurePasses(state, [&other](Session& s, long) {
    std::swap(s.image, other);
    s.state.DrawnTop = 0;
  });
}

// Every other pass PgDn from the view's last row at `middle`, then the view a page back up.
auto PageDownAndBack(int middle) {
  return [middle](Session& s, long pass) {
    if (pass % 2 == 0)
      DispatchKey(s, key::PgDn);
    else
      MoveCursorAndView(s, 40, middle, middle - ViewRows(s.console) + 1);
  };
}

// (e) PgDn in the middle of an image `state.range(0)` rows high, the cursor on the view's
// last row so that the view moves a whole page, and every other pass the view a page back
// up: each pass redraws the whole view. The middles of 200 and 5,000 rows look the same, so
// the two heights send the same bytes.
void BM_PassPageDown(benchmark::State& state) {
  const int middle = static_cast<int>(state.range(0)) / 2;
  MeasurePasses(state, PageDownAndBack(middle), static_cast<int>(state.range(0)), middle);
}

// (g) The same PgDn in a window of state.range(0) x state.range(1) cells, the image as wide:
// the bytes per cell of the view must not grow with the window.
void BM_PassPageDownInWindow(benchmark::State& state) {
  const ScreenSize window{static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
  const int middle = 2500, viewCells = window.Cols * (window.Rows - 2);
  MeasurePasses(state, PageDownAndBack(middle), 5000, middle, window);
  state.counters["bytes_per_cell"] = benchmark::Counter(state.counters["bytes"].value / viewCells,
                                                        benchmark::Counter::kAvgIterations);
}

// (f) PgDn onto (or off) the corpus's densest view and back, and what an ideal writer would
// send for the same screens.
void BM_PassPageDownDensestView(benchmark::State& state) {
  auto editor = std::make_unique<BenchEditor>();
  Session& s = editor->s;
  const DensestView& densest = FindDensestView(s);
  if (densest.path.empty()) {
    state.SkipWithError("no corpus");
    return;
  }
  s.image = ReadImageFile(s, densest.path).loaded->image;
  const int top =
      densest.top > ViewRows(s.console) ? densest.top - ViewRows(s.console) : densest.top;
  const int last = top + ViewRows(s.console) - 1;
  MoveCursorAndView(s, 40, last, top);
  editor->pty.Type(kIdleKey);
  MainLoopPass(s);
  editor->pty.TakeSentBytes();
  const ColourMode mode{ColourCodes::Indexed256, s.image.Ice()};
  Pen pen;
  std::size_t ideal = 0;
  std::vector<ScreenCell> before(kScreenCells);
  long passes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::copy_n(editor->console.Cells(), kScreenCells, before.begin());
    state.ResumeTiming();
    if (passes++ % 2 == 0)
      DispatchKey(s, key::PgDn);
    else
      MoveCursorAndView(s, 40, last, top);
    editor->pty.Type(kIdleKey);
    MainLoopPass(s);
    state.PauseTiming();
    ideal += IdealBytes(before.data(), editor->console.Cells(), mode, pen);
    state.ResumeTiming();
  }
  state.counters["bytes"] = benchmark::Counter(static_cast<double>(editor->pty.TakeSentBytes()),
                                               benchmark::Counter::kAvgIterations);
  state.counters["ideal"] =
      benchmark::Counter(static_cast<double>(ideal), benchmark::Counter::kAvgIterations);
  state.SetLabel(densest.path.substr(densest.path.rfind('/') + 1) + " from row " +
                 std::to_string(densest.top));
}

BENCHMARK(BM_PassOneCellChanged)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_PassCursorMove)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_PassScrollOneRow)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_PassFullRedraw)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_PassPageDown)->Arg(200)->Arg(5000)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_PassPageDownInWindow)
    ->Args({80, 25})
    ->Args({132, 50})
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_PassPageDownDensestView)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace vantorel::bench
