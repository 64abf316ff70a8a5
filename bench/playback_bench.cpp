// One frame of the viewer's modem playback: the bytes sent so far decoded afresh, here the
// whole ANSI save of a full 80 x 200 image with a new colour in every cell (the worst case,
// the last frame of its playback).
#include <benchmark/benchmark.h>

#include "bench_terminal.h"
#include "codecs/encode_image.h"
#include "files/modem_playback.h"

namespace vantorel::bench {
namespace {

void BM_PlaybackFrame(benchmark::State& state) {
  ImageBuffer image;
  FillColourful(image, 7);
  const std::string bytes = WholeImageBytes(image, WholeImageRequest(image, FileFormat::Ansi));
  for (auto _ : state) {
    PlaybackFrame frame = DecodeSent(bytes, bytes.size(), image, 0x07);
    benchmark::DoNotOptimize(frame.CursorRow);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
  state.counters["file_bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_PlaybackFrame);

}  // namespace
}  // namespace vantorel::bench
