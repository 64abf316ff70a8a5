// The autosave journal's part of the main loop when the journal is due: what a key waits
// for is the hand-over to the journal's thread (whose encoding and write, synced, it never
// waits for), of one changed row or, after a change of the whole image, of the whole
// 160 x 10,000 image.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "bench_terminal.h"
#include "editor/changes.h"
#include "files/autosave_journal.h"

namespace vantorel::bench {
namespace {

void BM_JournalHandOff(benchmark::State& state) {
  const bool whole = state.range(0) != 0;
  auto editor = std::make_unique<BenchEditor>();
  Session& s = editor->s;
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / "vantorel-bench-journal";
  s.stateDir = dir.string() + "/";
  s.image = ImageBuffer(160, 10000);
  FillColourful(s.image, 3);
  {
    AutosaveJournal journal(s, 0);
    WholeImageChanged(s);
    journal.Tick();
    uint8_t n = 0;
    for (auto _ : state) {
      s.image.At(1, 5000).Char = n++;  // a change each time, so that each is handed over
      if (whole)
        WholeImageChanged(s);
      else
        ImageRowsChanged(s, 5000, 5000);
      benchmark::DoNotOptimize(journal.Tick());
    }
    journal.Remove();
  }
  std::filesystem::remove_all(dir);
}

BENCHMARK(BM_JournalHandOff)->ArgName("whole")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vantorel::bench
