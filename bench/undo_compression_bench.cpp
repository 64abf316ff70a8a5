// What a large undo step costs, kept compressed: zstd (what the history uses) beside a
// run-length code of whole cells, on the rows of a block fill over a 160 x 10,000 image and
// on dense art (the corpus's Binary files, each cell as it is). The counters give each
// one's size as a share of the raw cells.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "editor/compressed.h"

namespace vantorel::bench {
namespace {

// Runs of up to 255 equal cells, each a count byte and the cell's two bytes.
std::string RunLength(const std::string& cells) {
  std::string packed;
  for (size_t i = 0; i + 1 < cells.size();) {
    size_t run = 1;
    while (run < 255 && i + 2 * run + 1 < cells.size() &&
           cells.compare(i + 2 * run, 2, cells, i, 2) == 0)
      ++run;
    packed += static_cast<char>(run);
    packed.append(cells, i, 2);
    i += 2 * run;
  }
  return packed;
}

// A fill step's cells: every row before (an earlier fill) and after.
std::string FillStep() {
  std::string before, after;
  for (int i = 0; i < 160 * 10000; ++i) {
    before += "\xB0\x1F";
    after += "\xDB\x4E";
  }
  return before + after;
}

// The cells of every Binary file of the corpus, one after another.
std::string DenseArt() {
  std::string cells;
  const std::filesystem::path dir = std::filesystem::path(VANTOREL_CORPUS_DIR) / "bin";
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(dir, error)) {
    std::ifstream in(entry.path(), std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), {}};
    if (const size_t sauce = bytes.rfind("\x1a"
                                         "SAUCE00");
        sauce != std::string::npos)
      bytes.resize(sauce);
    cells += bytes.substr(0, bytes.size() & ~size_t{1});
  }
  return cells;
}

void Report(benchmark::State& state, const std::string& raw, size_t packed) {
  state.counters["raw_bytes"] = static_cast<double>(raw.size());
  state.counters["packed_share"] = static_cast<double>(packed) / static_cast<double>(raw.size());
}

void BM_ZstdFillStep(benchmark::State& state) {
  const std::string raw = FillStep();
  size_t packed = 0;
  for (auto _ : state) packed = Compress(raw)->size();
  Report(state, raw, packed);
}

void BM_RunLengthFillStep(benchmark::State& state) {
  const std::string raw = FillStep();
  size_t packed = 0;
  for (auto _ : state) packed = RunLength(raw).size();
  Report(state, raw, packed);
}

void BM_ZstdDenseArt(benchmark::State& state) {
  const std::string raw = DenseArt();
  if (raw.empty()) return state.SkipWithError("no corpus");
  size_t packed = 0;
  for (auto _ : state) packed = Compress(raw)->size();
  Report(state, raw, packed);
}

void BM_RunLengthDenseArt(benchmark::State& state) {
  const std::string raw = DenseArt();
  if (raw.empty()) return state.SkipWithError("no corpus");
  size_t packed = 0;
  for (auto _ : state) packed = RunLength(raw).size();
  Report(state, raw, packed);
}

BENCHMARK(BM_ZstdFillStep)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RunLengthFillStep)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZstdDenseArt)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RunLengthDenseArt)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantorel::bench
