// Every file of the shared corpus of real-world art decodes in every decoder without a crash,
// a hang or a write outside the image (the sanitizer build checks the last strictly; here
// guard bytes around the image do), and gives the same cells when fed in small pieces.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "codecs/ansi_decoder.h"
#include "codecs/binary_decoder.h"
#include "codecs/codec_cells.h"
#include "codecs/pipe_decoder.h"
#include "codecs/sauce.h"
#include "platform/files.h"
#include "support/corpus_fixture.h"

namespace vantorel::testing {
namespace {

namespace fs = std::filesystem;

constexpr uint8_t kBlank = 0x0F;
constexpr uint8_t kGuard = 0xA5;

struct GuardedImage {
  std::array<uint8_t, 256> before;
  ImageBuffer image;
  std::array<uint8_t, 256> after;
  GuardedImage() : image(BlankImage(kBlank)) {
    before.fill(kGuard);
    after.fill(kGuard);
  }
  bool Intact() const {
    auto guard = [](uint8_t b) { return b == kGuard; };
    return std::all_of(before.begin(), before.end(), guard) &&
           std::all_of(after.begin(), after.end(), guard);
  }
};

std::vector<fs::path> CorpusFiles() {
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(VANTOREL_CORPUS_DIR))
    if (entry.is_regular_file()) files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

template <typename Decoder>
ImageBuffer InPieces(std::string_view bytes, size_t piece) {
  auto image = std::make_unique<ImageBuffer>(BlankImage(kBlank));
  Decoder decoder(*image, kBlank);
  for (size_t at = 0; at < bytes.size(); at += piece) decoder.Feed(bytes.substr(at, piece));
  decoder.Finish();
  return *image;
}

TEST_F(Corpus, EveryFileDecodesSafely) {
  const std::vector<fs::path> files = CorpusFiles();
  ASSERT_FALSE(files.empty());
  for (const fs::path& path : files) {
    SCOPED_TRACE(path.string());
    const std::optional<std::string> bytes = ReadFile(path.string());
    ASSERT_TRUE(bytes.has_value());

    auto ansi = std::make_unique<GuardedImage>();
    DecodeAnsiFile(ansi->image, *bytes, kBlank);
    EXPECT_TRUE(ansi->Intact());

    auto pipe = std::make_unique<GuardedImage>();
    DecodePipeFile(pipe->image, *bytes, kBlank);
    EXPECT_TRUE(pipe->Intact());

    for (int width : {1, 40, 80}) {
      auto binary = std::make_unique<GuardedImage>();
      DecodeBinaryFile(binary->image, *bytes, width);
      EXPECT_TRUE(binary->Intact());
    }

    // The text is the file before its SAUCE record: the record's bytes are never cells.
    const std::string_view text = WithoutSauce(*bytes);
    EXPECT_TRUE(SameImage(InPieces<AnsiDecoder>(text, 7), ansi->image));
    EXPECT_TRUE(SameImage(InPieces<PipeDecoder>(text, 13), pipe->image));
  }
}

}  // namespace
}  // namespace vantorel::testing
