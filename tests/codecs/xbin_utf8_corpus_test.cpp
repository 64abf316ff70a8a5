// The corpus through the two newer formats: every file converted to XBin, and every ANSI
// file to UTF-8 ANSI, reads back to the same cells; and the UTF-8 read rule leaves code page
// 437 art alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "codecs/codec_cells.h"
#include "codecs/decode_image.h"
#include "codecs/encode_image.h"
#include "codecs/formats.h"
#include "support/corpus_fixture.h"

namespace vantorel::testing {
namespace {

namespace fs = std::filesystem;
using NewFormatsCorpus = Corpus;

std::vector<fs::path> Files(const std::string& folder = "") {
  std::vector<fs::path> files;
  for (const auto& entry :
       fs::recursive_directory_iterator(std::string(VANTOREL_CORPUS_DIR) + "/" + folder))
    if (entry.is_regular_file() && entry.path().filename() != "MANIFEST.md")
      files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

ImageBuffer Load(const std::string& bytes, const std::string& name) {
  DecodedImage decoded = DecodeImage(bytes, name, {});
  EXPECT_TRUE(decoded.loaded) << name << ": " << decoded.failure;
  return decoded.loaded ? std::move(decoded.loaded->image) : ImageBuffer();
}

// The rows the whole-image save keeps, and blank rows below to the other's height.
::testing::AssertionResult SameSavedCells(const ImageBuffer& back, const ImageBuffer& original) {
  const int rows = WholeImageRequest(original, FileFormat::Binary).LastRow;
  ImageBuffer kept = original;
  kept.Resize(original.Width(), std::max(rows, 1), Cell{});
  ImageBuffer got = back;
  got.Resize(original.Width(), std::max(rows, 1), Cell{});
  return SameImage(got, kept);
}

TEST_F(NewFormatsCorpus, EveryFileThroughXBinKeepsItsCellsWidthIceAndSauce) {
  int converted = 0;
  for (const fs::path& path : Files()) {
    const std::string name = path.string();
    const ImageBuffer original = Load(FileBytes(name), name);
    const EncodeRequest request = WholeImageRequest(original, FileFormat::XBin);
    if (request.LastRow == 0) continue;
    const ImageBuffer back = Load(WholeImageBytes(original, request), "BACK.XB");
    EXPECT_EQ(back.Width(), original.Width()) << name;
    EXPECT_EQ(back.Height(), request.LastRow) << name;
    EXPECT_EQ(back.Ice(), original.Ice()) << name;
    EXPECT_EQ(back.Sauce().has_value(), original.Sauce().has_value()) << name;
    if (back.Sauce() && original.Sauce()) {
      EXPECT_EQ(back.Sauce()->Title, original.Sauce()->Title) << name;
      EXPECT_EQ(back.Sauce()->CommentLines, original.Sauce()->CommentLines) << name;
    }
    EXPECT_TRUE(SameSavedCells(back, original)) << name;
    ++converted;
  }
  EXPECT_GE(converted, 100);
}

TEST_F(NewFormatsCorpus, EveryAnsiFileThroughUtf8AnsiKeepsItsCells) {
  int converted = 0;
  for (const fs::path& path : Files("ans")) {
    const std::string name = path.string();
    const ImageBuffer original = Load(FileBytes(name), name);
    const EncodeRequest request = WholeImageRequest(original, FileFormat::Utf8Ansi);
    if (request.LastRow == 0) continue;
    ImageBuffer back = Load(WholeImageBytes(original, request), "BACK.UTF8.ANS");
    ImageBuffer expected = original;
    // A text file shows character 0 as a space, and keeps no foreground of a space.
    for (Cell& cell : expected.Cells())
      if (cell.Char == 0) cell.Char = ' ';
    WithoutSpaceForegrounds(expected);
    WithoutSpaceForegrounds(back);
    EXPECT_EQ(back.Width(), original.Width()) << name;
    EXPECT_TRUE(SameSavedCells(back, expected)) << name;
    ++converted;
  }
  EXPECT_GE(converted, 70);
}

// The corpus is code page 437 art, none of it UTF-8 text: none reads as UTF-8.
TEST_F(NewFormatsCorpus, OnlyUtf8FilesReadAsUtf8) {
  std::vector<std::string> utf8;
  for (const fs::path& path : Files())
    if (FormatToRead(path.string(), FileBytes(path.string())) == FileFormat::Utf8Ansi)
      utf8.push_back(path.filename().string());
  EXPECT_EQ(utf8, std::vector<std::string>{}) << ::testing::PrintToString(utf8);
}

}  // namespace
}  // namespace vantorel::testing
