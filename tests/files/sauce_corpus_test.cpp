// Real files with SAUCE records: loaded and saved in their own format, they keep their
// record, with the facts of the saved file, and their data.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "codecs/formats.h"
#include "codecs/sauce.h"
#include "files/read_image.h"
#include "files/save_image.h"
#include "platform/files.h"
#include "support/corpus_fixture.h"
#include "support/script.h"

namespace vantorel::testing {
namespace {

int LastNonBlankRow(const ImageBuffer& image) {
  for (int y = image.Height(); y >= 1; --y)
    for (int x = 1; x <= image.Width(); ++x)
      if (!IsBlankCell(image.At(x, y))) return y;
  return 0;
}

int BrightBackgrounds(const ImageBuffer& image) {
  int count = 0;
  for (const Cell& cell : image.Cells()) count += IsBright(Background(cell.Attr, true));
  return count;
}

struct CorpusSession : ScriptedSession {
  ScopedCurrentDirectory here{dir.path()};

  // Loads the file; a Binary one at the width its record declares.
  void Load(const std::string& path) {
    if (AsksRowWidth(path, ReadFile(path).value_or(""))) keys.Type(Enter);
    ReadImageResult result = ReadImageFile(s, path);
    ASSERT_TRUE(result.loaded) << path;
    s.image = std::move(result.loaded->image);
  }
  // Saves the whole image as `name` in `format`, answering every question with its default
  // but the one about bright backgrounds the pipe format loses.
  std::string Save(FileFormat format, const std::string& name) {
    keys.Type(Char(InfoOf(format).Letter));
    if (format == FileFormat::Pipe && s.image.Ice() && BrightBackgrounds(s.image) > 0)
      keys.Type(Char('y'));
    if (InfoOf(format).AsksClearScreen) keys.Type(Char('N'));
    if (InfoOf(format).PlacesCursor) keys.Type(Enter);
    keys.Type(Text(name + "\r"));
    SaveWholeImage(s);
    EXPECT_TRUE(keys.Empty()) << name;
    return dir.Read(name + InfoOf(format).Extension);
  }
};

TEST_F(Corpus, EveryFileWithSauceKeepsItsRecordAndDataWhenSaved) {
  int files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(VANTOREL_CORPUS_DIR)) {
    const std::string path = entry.path().string();
    const std::string bytes = ReadFile(path).value_or("");
    const std::optional<SauceRecord> original = ReadSauce(bytes);
    if (!entry.is_regular_file() || !original) continue;
    CorpusSession t;
    t.Load(path);
    ASSERT_EQ(t.s.image.Sauce(), original) << path;
    EXPECT_EQ(t.s.image.Ice(), SauceIce(*original)) << path;
    if (LastNonBlankRow(t.s.image) == 0) continue;  // all blank: nothing to save
    ++files;

    const FileFormat format = FormatToRead(path, bytes);
    const std::string saved = t.Save(format, "SAUCED");
    // The same cells without a record (an iCE image would get one, and so would one that is
    // not 80 wide in a format that says its width).
    ImageBuffer plain = t.s.image;
    plain.SetSauce(std::nullopt);
    plain.SetIce(false);
    std::swap(t.s.image, plain);
    std::string data = t.Save(format, "PLAIN");
    std::swap(t.s.image, plain);
    if (ReadSauce(data)) data.resize(SauceStart(data) - 1);
    EXPECT_EQ(saved.substr(0, SauceStart(saved)), data + "\x1a") << path;

    SauceRecord expected = *original;
    expected.FileSize = static_cast<uint32_t>(data.size());
    expected.DataType = format == FileFormat::Binary ? kSauceBinaryText : kSauceCharacter;
    expected.FileType = format == FileFormat::Binary ? static_cast<uint8_t>(t.s.image.Width() / 2)
                        : format == FileFormat::Ansi ? kSauceAnsi
                                                     : kSauceAscii;
    expected.TInfo1 = static_cast<uint16_t>(t.s.image.Width());
    expected.TInfo2 = static_cast<uint16_t>(LastNonBlankRow(t.s.image));
    expected.Comments = static_cast<uint8_t>(original->CommentLines.size());
    EXPECT_EQ(ReadSauce(saved), expected) << path;
  }
  EXPECT_GE(files, 55);
}

// An iCE piece saved as ANSI keeps its bright backgrounds and its iCE flag.
TEST_F(Corpus, AnIcePieceSavedAsAnsiKeepsItsBrightBackgrounds) {
  CorpusSession t;
  t.Load(Path("ans/x0-defcon25.ans"));
  ASSERT_TRUE(t.s.image.Ice());
  const ImageBuffer loaded = t.s.image;
  EXPECT_GT(BrightBackgrounds(loaded), 1000);
  t.Save(FileFormat::Ansi, "AGAIN");

  CorpusSession u;
  u.Load(t.dir.File("AGAIN.ANS"));
  ASSERT_TRUE(u.s.image.Sauce());
  EXPECT_TRUE(SauceIce(*u.s.image.Sauce()));
  EXPECT_TRUE(u.s.image.Ice());
  for (int y = 1; y <= loaded.Height(); ++y)
    for (int x = 1; x <= loaded.Width(); ++x)
      if (IsBright(Background(loaded.At(x, y).Attr, true))) {
        ASSERT_TRUE(IsBright(Background(u.s.image.At(x, y).Attr, true))) << x << "," << y;
      }
}

// Whether `program` is on the PATH.
bool Installed(const std::string& program) {
  return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}

// Rendered in iCE mode by ansilove, the re-saved piece is the original pixel for pixel.
TEST_F(Corpus, AnIcePieceSavedAsAnsiRendersAsTheOriginal) {
  if (!Installed("ansilove") || !Installed("compare")) {
    if (std::getenv("CI")) FAIL() << "ansilove and ImageMagick's compare are needed under CI";
    GTEST_SKIP() << "no ansilove or compare";
  }
  CorpusSession t;
  t.Load(Path("ans/x0-defcon25.ans"));
  t.Save(FileFormat::Ansi, "AGAIN");
  t.dir.Write("ORIGINAL.ANS", Bytes("ans/x0-defcon25.ans"));
  for (const std::string name : {"ORIGINAL", "AGAIN"}) {
    const std::string render =
        "ansilove -q -i -o '" + t.dir.File(name + ".png") + "' '" + t.dir.File(name + ".ANS") + "'";
    ASSERT_EQ(std::system(render.c_str()), 0) << render;
  }
  // The count of differing pixels: 0, and the same size, or compare fails.
  const std::string compare = "compare -metric AE '" + t.dir.File("ORIGINAL.png") + "' '" +
                              t.dir.File("AGAIN.png") + "' null: 2>/dev/null";
  EXPECT_EQ(std::system(compare.c_str()), 0) << compare;
}

}  // namespace
}  // namespace vantorel::testing
