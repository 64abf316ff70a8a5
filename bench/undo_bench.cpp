// Undo and redo: a main-loop pass of Ctrl-Z and of Ctrl-Y after typing one character (the
// screen update included), the memory of 1,000 typed-character steps, and the undo of Alt-C
// on a 200-row image.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/main_loop.h"
#include "app/undo_steps.h"
#include "bench_terminal.h"

namespace vantorel::bench {
namespace {

std::unique_ptr<BenchEditor> ColourfulEditor() {
  auto editor = std::make_unique<BenchEditor>();
  FillColourful(editor->s.image, 1);
  editor->s.undo.Reset(editor->s.image);
  editor->pty.Type("\x1b[23~");  // F11, bound to nothing: the first full screen
  MainLoopPass(editor->s);
  editor->pty.TakeSentBytes();
  return editor;
}

// Ctrl-Z and Ctrl-Y of one typed character, alternately, one per pass.
void BM_UndoRedoTypedCharacter(benchmark::State& state) {
  auto editor = ColourfulEditor();
  editor->pty.Type("x");
  MainLoopPass(editor->s);
  editor->pty.TakeSentBytes();
  long pass = 0;
  for (auto _ : state) {
    editor->pty.Type(pass++ % 2 == 0 ? "\x1a" : "\x19");
    MainLoopPass(editor->s);
  }
  state.counters["bytes"] = benchmark::Counter(static_cast<double>(editor->pty.TakeSentBytes()),
                                               benchmark::Counter::kAvgIterations);
}

// 1,000 characters typed on 1,000 rows of a 1,000-row image, each its own step.
void BM_MemoryOf1000TypedCharacters(benchmark::State& state) {
  for (auto _ : state) {
    auto editor = std::make_unique<BenchEditor>();
    Session& s = editor->s;
    s.image = ImageBuffer(80, 1000, s.BlankCell());
    s.undo.Reset(s.image);
    for (int i = 0; i < 1000; ++i) {
      DispatchKey(s, MakeKey(0x2D, 'x'));
      DispatchKey(s, MakeKey(0x50, 0xE0));  // Down ends the run
    }
    state.counters["steps"] = static_cast<double>(s.undo.Steps());
    state.counters["history_bytes"] = static_cast<double>(s.undo.Bytes());
  }
}

// Ctrl-Z of Alt-C on a colourful 200-row image: the history's part, without the screen.
void BM_UndoClearImage(benchmark::State& state) {
  auto editor = ColourfulEditor();
  Session& s = editor->s;
  for (auto _ : state) {
    state.PauseTiming();
    editor->pty.Type("y");
    DispatchKey(s, MakeKey(0x2E, 0));  // Alt-C, answered Y
    state.ResumeTiming();
    UndoStep(s);
  }
}

BENCHMARK(BM_UndoRedoTypedCharacter)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_MemoryOf1000TypedCharacters)->Iterations(1);
BENCHMARK(BM_UndoClearImage)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace vantorel::bench
