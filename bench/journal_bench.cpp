// The autosave journal's part of the main loop: what a key waits for when the journal is
// due, the copy of a whole 160 x 10,000 image handed to the journal's thread (whose encoding
// and write, synced, the key never waits for).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "bench_terminal.h"
#include "files/autosave_journal.h"

namespace vantorel::bench {
namespace {

void BM_JournalHandOff(benchmark::State& state) {
  auto editor = std::make_unique<BenchEditor>();
  Session& s = editor->s;
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / "vantorel-bench-journal";
  s.stateDir = dir.string() + "/";
  s.image = ImageBuffer(160, 10000);
  FillColourful(s.image, 3);
  s.state.Modified = true;
  {
    AutosaveJournal journal(s, 0);
    uint8_t n = 0;
    for (auto _ : state) {
      s.image.At(1, 1).Char = n++;  // a change each time, so that each is handed over
      benchmark::DoNotOptimize(journal.Tick());
    }
    journal.Remove();
  }
  std::filesystem::remove_all(dir);
}

BENCHMARK(BM_JournalHandOff)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantorel::bench
