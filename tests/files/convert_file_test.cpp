#include "files/convert_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "codecs/encode_image.h"
#include "files/load_image.h"
#include "files/read_image.h"
#include "files/save_image.h"
#include "platform/files.h"
#include "support/corpus_fixture.h"
#include "support/script.h"

namespace vantorel::testing {
namespace {

namespace fs = std::filesystem;

// The editor's own load and save of a file: Alt-L's loader, then Alt-S answering every
// question with its default but those about altered cells, which it lets go.
std::string LoadedAndSaved(const std::string& path, FileFormat format) {
  ScriptedSession t;
  ScopedCurrentDirectory here(t.dir.path());
  if (AsksRowWidth(path, ReadFile(path).value_or(""))) t.keys.Type(Enter);
  LoadImageFile(t.s, path);
  const EncodeRequest request = WholeImageRequest(t.s.image, format);
  if (request.LastRow == 0) return "";
  t.keys.Type(Char(InfoOf(format).Letter));
  if (!WidthRefusal(request).empty()) {
    SaveWholeImage(t.s);
    EXPECT_EQ(t.RowTrimmed(24), WidthRefusal(request));
    return "";  // refused: the converter says why
  }
  if (LostBrightBackgrounds(t.s.image, request) > 0) t.keys.Type(Char('y'));
  if (CountUnsaveableCells(t.s.image, request) > 0) t.keys.Type(Char('y'));
  if (InfoOf(format).AsksColourDepth) t.keys.Type(Enter);
  if (InfoOf(format).AsksClearScreen) t.keys.Type(Enter);
  if (InfoOf(format).PlacesCursor) t.keys.Type(Enter);
  t.keys.Type(Text("SAVED\r"));
  SaveWholeImage(t.s);
  EXPECT_TRUE(t.keys.Empty()) << path;
  return t.dir.Read(std::string("SAVED") + InfoOf(format).Extension);
}

TEST_F(Corpus, ConversionWritesWhatTheEditorSaves) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(VANTOREL_CORPUS_DIR))
    if (entry.is_regular_file() && entry.path().filename() != "MANIFEST.md")
      files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  // A corpus that is present but nearly empty would otherwise pass with hardly anything compared.
  ASSERT_GE(files.size(), 100u);
  ScriptedSession t;  // the converter's session: it never asks for a key
  int converted = 0;
  for (const fs::path& file : files) {
    for (const FormatInfo& info : kFormats) {
      const std::string expected = LoadedAndSaved(file.string(), info.Format);
      const std::string out = t.dir.File(std::string("OUT") + info.Extension);
      // Width 0 asks for none, so a Binary source takes its record's width or 80, which must agree
      // with the default Enter accepted in the editor. The output name repeats from file to file,
      // so each conversion has to replace the previous result.
      const ConvertOutcome outcome = ConvertFile(t.s, file.string(), out, info.Format, 0);
      if (expected.empty()) {
        EXPECT_NE(outcome.error, "") << file;  // a blank image: nothing to save
        continue;
      }
      ASSERT_EQ(outcome.error, "") << file << " " << info.Name;
      EXPECT_EQ(t.dir.Read(std::string("OUT") + info.Extension), expected)
          << file << " " << info.Name;
      ++converted;
    }
  }
  EXPECT_TRUE(t.keys.Empty());
  // Counts pairs of file and format. Blank images skip the count, so this floor keeps the loop
  // from passing on skips alone.
  EXPECT_GE(converted, 400);
}

TEST(ConvertFile, FailuresSayWhyAndWriteNothing) {
  ScriptedSession t;
  t.dir.Write("BLANK.ASC", "   \r\n");
  t.dir.Write("LOGO.ANS", "\x1b[1;31mHi");
  const struct {
    std::string in, out, error;
  } cases[] = {
      {t.dir.File("GONE.ANS"), t.dir.File("A.BIN"), t.dir.File("GONE.ANS") + ": File Not Found."},
      {t.dir.File("BLANK.ASC"), t.dir.File("B.BIN"),
       t.dir.File("BLANK.ASC") + ": the image is blank, nothing to save"},
      {t.dir.File("LOGO.ANS"), t.dir.File("LOGO.ANS"),
       t.dir.File("LOGO.ANS") + " is the file to convert"},
      {t.dir.File("logo.ans"), t.dir.File("LOGO.ANS"),  // the reader finds LOGO.ANS
       t.dir.File("LOGO.ANS") + " is the file to convert"},
      {t.dir.File("LOGO.ANS"), t.dir.File("no/such/dir/C.BIN"),
       "cannot write " + t.dir.File("no/such/dir/C.BIN")},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ConvertFile(t.s, c.in, c.out, FileFormat::Binary, 0).error, c.error);
    if (!c.error.ends_with("is the file to convert")) {
      EXPECT_FALSE(fs::exists(c.out)) << c.out;
    }
  }
  EXPECT_EQ(t.dir.Read("LOGO.ANS"), "\x1b[1;31mHi");
}

// A Binary file is as wide as asked, else as its record says, else 80; cells a format
// cannot hold are saved and reported.
TEST(ConvertFile, BinaryWidthAndAlteredCells) {
  ScriptedSession t;
  std::string cells;
  for (int i = 0; i < 80; ++i) cells += std::string{'A', 0x1F};
  t.dir.Write("ROW.BIN", cells);
  ASSERT_EQ(
      ConvertFile(t.s, t.dir.File("ROW.BIN"), t.dir.File("R.ASC"), FileFormat::Pipe, 40).error, "");
  // Attribute 0x1F is foreground 15 on background 1, written as |15 and |17. The 80 cells at width
  // 40 make two such rows, each closed by |16 for background 0.
  const std::string row = "|17|15" + std::string(40, 'A') + "|16\r\n";
  EXPECT_EQ(t.dir.Read("R.ASC"), "%CL" + row + row);
  ASSERT_EQ(
      ConvertFile(t.s, t.dir.File("ROW.BIN"), t.dir.File("R.BIN"), FileFormat::Binary, 0).error,
      "");
  EXPECT_EQ(t.dir.Read("R.BIN"), cells);

  // The three cells spell |01, which would read back as a colour code instead of text. That is a
  // warning, so the error stays empty.
  t.dir.Write("PIPE.BIN", std::string{'|', 0x07, '0', 0x07, '1', 0x07});
  const ConvertOutcome outcome =
      ConvertFile(t.s, t.dir.File("PIPE.BIN"), t.dir.File("P.TXT"), FileFormat::Ascii, 3);
  EXPECT_EQ(outcome.error, "");
  EXPECT_EQ(outcome.warnings,
            std::vector<std::string>{"1 cells cannot be stored and read back differently"});
}

// The new extension follows the case of the name. CIA is no format's extension, so it is kept and
// added to, and a dot in a folder name does not count as one.
TEST(ConvertedName, ReplacesTheFormatsExtensionOrAddsOne) {
  EXPECT_EQ(ConvertedName("art/LOGO.ANS", FileFormat::Binary), "art/LOGO.BIN");
  EXPECT_EQ(ConvertedName("art/logo.bin", FileFormat::Ansi), "art/logo.ans");
  EXPECT_EQ(ConvertedName("art/MEMB.CIA", FileFormat::Ansi), "art/MEMB.CIA.ANS");
  EXPECT_EQ(ConvertedName("x.ans/menu", FileFormat::Pipe), "x.ans/menu.asc");
}

}  // namespace
}  // namespace vantorel::testing

namespace vantorel::testing {
namespace {

// A Binary picture `width` wide and 3 rows tall, read with that width, converted to every
// format and read back: each keeps the width as far as it can say it. ANSI and Binary carry
// it in a SAUCE record when it is not 80; Binary says only even widths up to 510, adding a
// blank column to an odd one; pipe and ASCII files are as wide as their longest line.
TEST(ConvertFile, EveryWidthThroughEveryFormat) {
  for (const int width : {1, 10, 28, 79, 80, 81, 160, 202, 510, 511, 1000, 1001}) {
    SCOPED_TRACE(width);
    std::string cells;
    for (int y = 1; y <= 3; ++y)
      for (int x = 1; x <= width; ++x) {
        const char ch = x == width ? 'Z' : x == 1 ? static_cast<char>('A' + y) : ' ';
        cells += std::string{ch, 0x07};
      }
    ScriptedSession t;
    t.dir.Write("IN.BIN", cells);
    const int kept = std::min(width, kMaxImageCols);
    for (const FormatInfo& info : kFormats) {
      SCOPED_TRACE(info.Name);
      const std::string out = t.dir.File(std::string("OUT") + info.Extension);
      const ConvertOutcome outcome =
          ConvertFile(t.s, t.dir.File("IN.BIN"), out, info.Format, width);
      const bool cut = width > kMaxImageCols;
      if (info.MaxWidth > 0 && kept + kept % 2 > info.MaxWidth) {
        EXPECT_EQ(outcome.error,
                  t.dir.File("IN.BIN") + ": Binary holds widths up to 510: save as ANSI.");
        continue;
      }
      EXPECT_EQ(std::count(outcome.warnings.begin(), outcome.warnings.end(),
                           "only the first 1000 columns were read"),
                cut ? 1 : 0);
      ASSERT_EQ(outcome.error, "");
      const std::string bytes = t.dir.Read(std::string("OUT") + info.Extension);
      const bool record = ReadSauce(bytes).has_value();
      EXPECT_EQ(record, info.DeclaresWidth && kept != 80);
      const int padded = info.Format == FileFormat::Binary ? kept + kept % 2 : kept;
      EXPECT_EQ(outcome.warnings.size(), (cut ? 1u : 0u) + (padded > kept ? 1u : 0u));
      if (record) {
        EXPECT_EQ(SauceWidth(*ReadSauce(bytes)), padded);
      }

      const ReadImageResult back = ReadImageFile(t.s, out, 0);
      ASSERT_TRUE(back.loaded);
      const ImageBuffer& image = back.loaded->image;
      const int lastFilled = cut ? 1 : kept;  // the Z past column 1,000 is gone
      EXPECT_EQ(image.Width(), info.WidthFromLines ? std::max(lastFilled, 80) : padded);
      for (int y = 1; y <= 3; ++y) {
        EXPECT_EQ(image.At(1, y).Char, kept == 1 ? 'Z' : 'A' + y) << y;
        EXPECT_EQ(image.At(kept, y).Char, cut ? ' ' : 'Z') << y;
      }
      if (info.HeaderHoldsSize)
        EXPECT_EQ(image.Height(), 3);
      else
        EXPECT_EQ(image.At(1, 4), t.s.BlankCell());
    }
  }
}

}  // namespace
}  // namespace vantorel::testing
