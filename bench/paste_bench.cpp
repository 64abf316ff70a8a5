// A 1 MB paste: the bytes through the key decoder, then written into a 160 x 10,000 image
// (one undo step), as the terminal sends them in 4 KB reads.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/commands.h"
#include "app/undo_steps.h"
#include "bench_terminal.h"
#include "editor/paste.h"
#include "platform/key_decoder.h"

namespace vantorel::bench {
namespace {

// 1 MB of art as a terminal pastes it: rows of 160 characters, block glyphs and letters.
std::string PastedArt() {
  std::string row;
  while (row.size() < 600) row += "\xE2\x96\x88\xE2\x96\x91 art \xE2\x96\x93";
  std::string text = "\x1b[200~";
  while (text.size() < (size_t{1} << 20)) text += row + "\r\n";
  return text + "\x1b[201~";
}

// The paste command as the main loop performs it, with the text the decoder gave.
std::string pasted;
const Command kPaste{CommandId::Paste, "paste", [](Session& s, int) { PasteText(s, pasted); },
                     Change::Whole};

void BM_PasteOneMegabyte(benchmark::State& state) {
  const std::string bytes = PastedArt();
  auto editor = std::make_unique<BenchEditor>();
  Session& s = editor->s;
  s.image = ImageBuffer(160, 10000, s.BlankCell());
  s.undo.Reset(s.image);
  for (auto _ : state) {
    KeyDecoder decoder;
    for (size_t at = 0; at < bytes.size(); at += 4096)
      decoder.Feed(std::string_view(bytes).substr(at, 4096));
    if (decoder.Next() != key::Paste) return state.SkipWithError("no paste");
    pasted = decoder.TakePaste();
    s.state.CursorX = s.state.CursorY = 1;
    PerformRecorded(s, kPaste, 0);  // the whole paste, one undo step
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}

BENCHMARK(BM_PasteOneMegabyte)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantorel::bench
