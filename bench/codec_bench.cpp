// Encode and decode throughput of a full 200 x 80 image in each file format: "random", a new
// random colour in every cell (a code before nearly every cell, the worst case), and "runs",
// the same characters with the colour changing every 8 cells, closer to drawn art. Then
// whole files decoded as a load decodes them, into a blank image of the most rows: the
// tallest file of the shared corpus (when it is beside the repository) and a file of form
// feeds; and that tallest file read from the disk as a load reads it. ASCII files are
// decoded by the pipe decoder, as the program decodes them.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "bench_terminal.h"
#include "codecs/ansi_decoder.h"
#include "codecs/binary_decoder.h"
#include "codecs/decode_image.h"
#include "codecs/encode_image.h"
#include "codecs/formats.h"
#include "codecs/pipe_decoder.h"
#include "codecs/text_encoder.h"
#include "files/read_image.h"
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

// The decode alone: the blank image it decodes into is made outside the timing.
void DecodeWhole(benchmark::State& state, const std::string& file) {
  auto image = std::make_unique<ImageBuffer>(kNewImageCols, kMaxImageRows);
  int rows = 0;
  for (auto _ : state) {
    state.PauseTiming();
    image->Fill(Cell{' ', kBlank});
    state.ResumeTiming();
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

// The tallest file read as a load reads it: from the disk, its SAUCE record, the decoder its
// name chooses, the image as tall as the file.
void BM_ReadTallFile(benchmark::State& state, const std::string& path) {
  BenchEditor editor;
  int rows = 0;
  for (auto _ : state) {
    const ReadImageResult read = ReadImageFile(editor.s, path);
    rows = read.loaded ? read.loaded->image.Height() : 0;
    benchmark::DoNotOptimize(rows);
  }
  state.counters["rows"] = rows;
}

const bool kTallFileRegistered = [] {
  const std::string path = std::string(VANTOREL_CORPUS_DIR) + "/ans/we-the409-67.ans";
  const std::optional<std::string> file = ReadFile(path);
  if (!file) return false;
  benchmark::RegisterBenchmark("DecodeWhole/ansi_4961_rows", DecodeWhole, *file);
  benchmark::RegisterBenchmark("BM_ReadTallFile/we-the409-67.ans", BM_ReadTallFile, path);
  return true;
}();

// The densest picture of the corpus (the most of its saved cells not blank, among those of
// 25 rows or more) in ANSI, XBin and UTF-8 ANSI with 16 and 24-bit colours: encoded as the
// whole-image save writes it, decoded as a load decodes it.
namespace densest {

struct Picture {
  std::string name;
  ImageBuffer image;
};

const std::optional<Picture>& Densest() {
  static const std::optional<Picture> densest = [] {
    std::optional<Picture> best;
    double bestDensity = 0;
    const std::string folder = std::string(VANTOREL_CORPUS_DIR) + "/ans";
    if (!std::filesystem::is_directory(folder)) return best;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      const std::optional<std::string> bytes = ReadFile(entry.path().string());
      if (!bytes) continue;
      DecodedImage decoded = DecodeImage(*bytes, entry.path().string(), {});
      if (!decoded.loaded) continue;
      const ImageBuffer& image = decoded.loaded->image;
      const int rows = WholeImageRequest(image, kAnsi).LastRow;
      if (rows < 25) continue;
      int filled = 0;
      for (int y = 1; y <= rows; ++y)
        for (int x = 1; x <= image.Width(); ++x) filled += !IsBlankCell(image.At(x, y));
      const double density = filled / static_cast<double>(rows * image.Width());
      if (density > bestDensity) {
        bestDensity = density;
        best = Picture{entry.path().filename().string(), image};
      }
    }
    return best;
  }();
  return densest;
}

EncodeRequest RequestFor(const ImageBuffer& image, FileFormat format, bool trueColour) {
  EncodeRequest request = WholeImageRequest(image, format);
  request.TrueColour = trueColour;
  return request;
}

void EncodeDensest(benchmark::State& state, FileFormat format, bool trueColour) {
  const ImageBuffer& image = Densest()->image;
  const EncodeRequest request = RequestFor(image, format, trueColour);
  size_t bytes = 0;
  for (auto _ : state) {
    std::string file = WholeImageBytes(image, request);
    bytes = file.size();
    benchmark::DoNotOptimize(file.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
  state.counters["file_bytes"] = static_cast<double>(bytes);
}

void DecodeDensest(benchmark::State& state, FileFormat format, bool trueColour) {
  const ImageBuffer& image = Densest()->image;
  const std::string file = WholeImageBytes(image, RequestFor(image, format, trueColour));
  const std::string name = std::string("DENSEST") + InfoOf(format).Extension;
  for (auto _ : state) {
    DecodedImage decoded = DecodeImage(file, name, {});
    benchmark::DoNotOptimize(decoded.loaded->image.Cells().data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * file.size()));
  state.counters["file_bytes"] = static_cast<double>(file.size());
}

const bool kDensestRegistered = [] {
  if (!Densest()) return false;
  const std::string picture = Densest()->name;
  struct Kind {
    const char* name;
    FileFormat format;
    bool trueColour;
  };
  for (const Kind& kind : {Kind{"ansi", kAnsi, false}, Kind{"xbin", FileFormat::XBin, false},
                           Kind{"utf8_16", FileFormat::Utf8Ansi, false},
                           Kind{"utf8_24bit", FileFormat::Utf8Ansi, true}}) {
    benchmark::RegisterBenchmark(
        ("EncodeDensest/" + std::string(kind.name) + "/" + picture).c_str(), EncodeDensest,
        kind.format, kind.trueColour);
    benchmark::RegisterBenchmark(
        ("DecodeDensest/" + std::string(kind.name) + "/" + picture).c_str(), DecodeDensest,
        kind.format, kind.trueColour);
  }
  return true;
}();

}  // namespace densest

}  // namespace
}  // namespace vantorel::bench
