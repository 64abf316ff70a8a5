// Bytes sent and CPU time per main-loop pass for the editing keys, and per step of a
// floating block, with the real terminal backend writing into a pseudo-terminal.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "app/main_loop.h"
#include "bench_terminal.h"

namespace vantorel::bench {
namespace {

constexpr std::string_view kRight = "\x1b[C", kLeft = "\x1b[D";

std::unique_ptr<BenchEditor> ColourfulEditor() {
  auto editor = std::make_unique<BenchEditor>();
  Session& s = editor->s;
  FillColourful(s.image, 1);
  s.state.CursorX = s.state.ScreenCol = 20;
  s.state.CursorY = s.state.ScreenRow = 10;
  editor->pty.Type("\x1b[23~");  // F11, bound to nothing: the first full screen
  MainLoopPass(s);
  editor->pty.TakeSentBytes();
  return editor;
}

// Each pass reads the key that `keyFor(pass)` gives.
template <typename KeyFor>
void MeasureKeys(benchmark::State& state, KeyFor keyFor, void (*setUp)(Session&) = nullptr) {
  auto editor = ColourfulEditor();
  if (setUp) setUp(editor->s);
  long pass = 0;
  for (auto _ : state) {
    editor->pty.Type(keyFor(pass++));
    MainLoopPass(editor->s);
  }
  state.counters["bytes"] = benchmark::Counter(static_cast<double>(editor->pty.TakeSentBytes()),
                                               benchmark::Counter::kAvgIterations);
}

// The character the `n`th typed key types: x and y by turns, so that each one changes the
// cell it types over.
std::string_view TypedKey(long n) { return n % 2 == 0 ? "x" : "y"; }

// Typing one character in overwrite mode, then a step back: alternately.
void BM_TypeOneCharacter(benchmark::State& state) {
  MeasureKeys(state, [](long pass) { return pass % 2 == 0 ? TypedKey(pass / 2) : kLeft; });
}

// The bytes of a typed character and of a cursor step on their own: typing, then a step
// back, each pass's output taken as it settles.
void BM_TypedCharacterAndCursorStepBytes(benchmark::State& state) {
  auto editor = ColourfulEditor();
  std::size_t typed = 0, stepped = 0;
  long keys = 0;
  for (auto _ : state) {
    editor->pty.Type(TypedKey(keys++));
    MainLoopPass(editor->s);
    typed += editor->pty.TakeSentBytes();
    editor->pty.Type(kLeft);
    MainLoopPass(editor->s);
    stepped += editor->pty.TakeSentBytes();
  }
  state.counters["typed"] =
      benchmark::Counter(static_cast<double>(typed), benchmark::Counter::kAvgIterations);
  state.counters["step"] =
      benchmark::Counter(static_cast<double>(stepped), benchmark::Counter::kAvgIterations);
}

// One line-draw step per pass, right and back left.
void BM_LineDrawStep(benchmark::State& state) {
  MeasureKeys(
      state, [](long pass) { return pass % 2 == 0 ? kRight : kLeft; },
      [](Session& s) { s.state.LineDrawMode = true; });
}

// Alt-Right: a column inserted over all 200 rows per pass.
void BM_InsertColumn(benchmark::State& state) {
  MeasureKeys(state, [](long) { return std::string_view("\x1b[1;3C"); });
}

// Floats a 40 x 10 block copy `steps` single steps left and right and stamps it with
// Enter; returns the bytes sent.
std::size_t FloatBlock(BenchEditor& editor, int steps) {
  std::string keys =
      "\x1b"
      "b ";  // Alt-B, first corner at (20, 10)
  for (int i = 0; i < 39; ++i) keys += kRight;
  for (int i = 0; i < 9; ++i) keys += "\x1b[B";
  keys += " c\r";  // second corner, then Copy, pasted opaque
  for (int i = 0; i < steps; ++i) keys += i % 2 == 0 ? kRight : kLeft;
  keys += "\r";
  editor.pty.Type(keys);
  MainLoopPass(editor.s);
  return editor.pty.TakeSentBytes();
}

// One step of a floating 40 x 10 block: the difference between floating it many steps
// and floating it none, per step.
void BM_FloatingBlockStep(benchmark::State& state) {
  constexpr int kSteps = 200;
  double bytesPerStep = 0;
  for (auto _ : state) {
    auto still = ColourfulEditor();
    auto moving = ColourfulEditor();
    std::size_t none = FloatBlock(*still, 0);
    auto start = std::chrono::steady_clock::now();
    std::size_t many = FloatBlock(*moving, kSteps);
    auto elapsed = std::chrono::steady_clock::now() - start;
    bytesPerStep = static_cast<double>(many - none) / kSteps;
    state.SetIterationTime(std::chrono::duration<double>(elapsed).count() / kSteps);
  }
  state.counters["bytes"] = bytesPerStep;
}

BENCHMARK(BM_TypeOneCharacter)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_TypedCharacterAndCursorStepBytes)->Iterations(20);
BENCHMARK(BM_LineDrawStep)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_InsertColumn)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_FloatingBlockStep)
    ->UseManualTime()
    ->Iterations(3)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace vantorel::bench
