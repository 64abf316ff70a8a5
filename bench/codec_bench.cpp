// Encode and decode throughput of a full 200 x 80 image in each file format: "random", a new
// random colour in every cell (a code before nearly every cell, the worst case), and "runs",
// the same characters with the colour changing every 8 cells, closer to drawn art. Then
// whole files decoded as a load decodes them, into a blank image of the most rows: the
// tallest file of the shared corpus (when it is beside the repository) and a file of form
// feeds.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <span>
#include <string>

#include "bench_terminal.h"
#include "codecs/ansi_decoder.h"
#include "codecs/binary_decoder.h"
#include "codecs/pipe_decoder.h"
#include "codecs/text_encoder.h"
#include "platform/files.h"

namespace vantorel::bench {
namespace {

constexpr FileFormat kPipe = FileFormat::Pipe, kAnsi = FileFormat::Ansi,
                     kBinary = FileFormat::Binary, kAscii = FileFormat::Ascii;
constexpr uint8_t kBlank = 0x0F;

enum Colours { kRandom, kRuns };

const ImageBuffer& Colourful(Colours colours) {
  static const auto random = [] {
    auto made = std::make_unique<ImageBuffer>();
    FillColourful(*made, 7);
    return made;
  }();
  static const auto runs = [] {
    auto made = std::make_unique<ImageBuffer>(*random);
    const std::span<Cell> cells = made->Cells();
    for (size_t i = 0; i < cells.size(); ++i) cells[i].Attr = cells[i - i % 8].Attr;
    return made;
  }();
  return colours == kRandom ? *random : *runs;
}

std::string EncodeFile(const ImageBuffer& image, FileFormat format) {
  if (format == kBinary)
    return std::string(reinterpret_cast<const char*>(image.Cells().data()), image.Bytes());
  TextEncoder encoder;
  std::string file =
      encoder.Start(image, EncodeRequest{format, 1, 1, 80, kNewImageRows, true, false, 1, 1});
  for (int y = 1; y <= kNewImageRows; ++y) file += encoder.EncodeRow(y);
  return file;
}

void DecodeFile(ImageBuffer& image, const std::string& file, FileFormat format) {
  if (format == kBinary)
    DecodeBinaryFile(image, file, 80);
  else if (format == kAnsi)
    DecodeAnsiFile(image, file, kBlank);
  else
    DecodePipeFile(image, file, kBlank);
}

void Encode(benchmark::State& state, FileFormat format, Colours colours) {
  const ImageBuffer& image = Colourful(colours);
  size_t bytes = 0;
  for (auto _ : state) {
    std::string file = EncodeFile(image, format);
    bytes = file.size();
    benchmark::DoNotOptimize(file.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
  state.counters["file_bytes"] = static_cast<double>(bytes);
}

void Decode(benchmark::State& state, FileFormat format, Colours colours) {
  const std::string file = EncodeFile(Colourful(colours), format);
  auto image = std::make_unique<ImageBuffer>();
  for (auto _ : state) {
    DecodeFile(*image, file, format);
    benchmark::DoNotOptimize(image->Cells().data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * file.size()));
  state.counters["file_bytes"] = static_cast<double>(file.size());
}

BENCHMARK_CAPTURE(Encode, pipe_random, kPipe, kRandom);
BENCHMARK_CAPTURE(Encode, ansi_random, kAnsi, kRandom);
BENCHMARK_CAPTURE(Encode, binary_random, kBinary, kRandom);
BENCHMARK_CAPTURE(Encode, ascii_random, kAscii, kRandom);
BENCHMARK_CAPTURE(Encode, pipe_runs, kPipe, kRuns);
BENCHMARK_CAPTURE(Encode, ansi_runs, kAnsi, kRuns);
BENCHMARK_CAPTURE(Decode, pipe_random, kPipe, kRandom);
BENCHMARK_CAPTURE(Decode, ansi_random, kAnsi, kRandom);
BENCHMARK_CAPTURE(Decode, binary_random, kBinary, kRandom);
BENCHMARK_CAPTURE(Decode, ascii_random, kAscii, kRandom);
BENCHMARK_CAPTURE(Decode, pipe_runs, kPipe, kRuns);
BENCHMARK_CAPTURE(Decode, ansi_runs, kAnsi, kRuns);

void DecodeWhole(benchmark::State& state, const std::string& file) {
  auto image = std::make_unique<ImageBuffer>(kNewImageCols, kMaxImageRows);
  int rows = 0;
  for (auto _ : state) {
    image->Fill(Cell{' ', kBlank});
    rows = DecodeAnsiFile(*image, file, kBlank).last;
    benchmark::DoNotOptimize(image->Cells().data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * file.size()));
  state.counters["file_bytes"] = static_cast<double>(file.size());
  state.counters["rows"] = rows;
}

// A form feed clears the rows written since the last one, not all 10,000.
BENCHMARK_CAPTURE(DecodeWhole, ansi_form_feeds, [] {
  std::string file;
  for (int i = 0; i < 20000; ++i) file += "A\r\nB\x0c";
  return file;
}());

const bool kTallFileRegistered = [] {
  const std::optional<std::string> file =
      ReadFile(std::string(VANTOREL_CORPUS_DIR) + "/ans/we-the409-67.ans");
  if (file) benchmark::RegisterBenchmark("DecodeWhole/ansi_4961_rows", DecodeWhole, *file);
  return file.has_value();
}();

}  // namespace
}  // namespace vantorel::bench
