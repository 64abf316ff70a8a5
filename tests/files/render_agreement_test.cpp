// The reference renderer agrees: every corpus file in ans/ and bin/, converted to its own
// format as --convert does, draws the same pixels with libansilove as the original, both drawn
// with the original's options (iCE when its SAUCE record says so; its record's width, for
// Binary twice the FileType, else 80 for ANSI and the renderer's 160 for Binary) and without
// their SAUCE records, as the ansilove command draws them, rows past the art counting as black.
#include <ansilove.h>
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "codecs/formats.h"
#include "codecs/sauce.h"
#include "files/convert_file.h"
#include "support/corpus_fixture.h"
#include "support/script.h"

namespace vantorel::testing {
namespace {

namespace fs = std::filesystem;

// The files whose renders may differ, and why: each reason names what the renderer or the
// editor's reading does. No file goes here without one.
const std::map<std::string, std::string> kMayDiffer = {
    {"IBM-PCjr-40x25.ans", "the renderer ignores SGR 90-107 (it draws those colours grey)"},
    {"SuperMarioCastle-wide-256.ans", "the renderer ignores the 256-colour codes 38;5 and 48;5"},
    {"TestPattern-ANSI.ans", "a terminal test sheet; the renderer ignores SGR 90-107"},
    {"ansi-cpf.ans", "a terminal test sheet; the renderer ignores SGR 90-107 and 38/48"},
    {"ansi-hvp.ans", "a terminal test sheet of cursor addressing past row 25"},
    {"controlcharacters.ans", "a terminal test sheet of control characters (tab, a bare CR, 26)"},
    {"test-1.ans",
     "a terminal test sheet: every control byte, and text it clears with ESC[2J, "
     "which the renderer keeps"},
    {"changelog.ans", "tabs: the editor reads them as the description's tab stops"},
    {"US-CIA.LGO",
     "text before the first SGR takes DefaultAttr 15 (white) in the editor, light "
     "grey in the renderer"},
    {"we-collide.ans",
     "its first colour comes without a reset, so it keeps the bright bit of "
     "DefaultAttr 15 in the editor"},
    {"yop-ANSilove.ans", "the renderer draws ESC[35;1m right after ESC[0;1m in dark magenta"},
    {"syncdoom-waiting.bin",
     "no record: the renderer draws it 160 columns wide, and drops the "
     "half row that ends the saved file, which leaves out the blank rows "
     "at the bottom"},
};

struct Picture {
  int width = 0, height = 0;
  std::vector<uint8_t> rgb;
  // The colour at (x, y), black below the picture.
  std::array<uint8_t, 3> At(int x, int y) const {
    if (y >= height) return {0, 0, 0};
    const auto at =
        (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 3;
    return {rgb[at], rgb[at + 1], rgb[at + 2]};
  }
};

std::optional<Picture> DecodePng(const uint8_t* data, size_t size) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, data, size)) return std::nullopt;
  image.format = PNG_FORMAT_RGB;
  Picture picture{static_cast<int>(image.width), static_cast<int>(image.height), {}};
  picture.rgb.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, picture.rgb.data(), 0, nullptr)) return std::nullopt;
  return picture;
}

// The file drawn by libansilove as ANSI or Binary with the options the original's record gives.
std::optional<Picture> Render(const std::string& path, bool binary,
                              const std::optional<SauceRecord>& original) {
  ansilove_ctx ctx{};
  ansilove_options options{};
  ansilove_init(&ctx, &options);
  if (ansilove_loadfile(&ctx, path.c_str()) != 0) return std::nullopt;
  // As the ansilove command does, the SAUCE record and comments are not drawn.
  ctx.length = SauceStart({reinterpret_cast<const char*>(ctx.buffer), ctx.length});
  options.icecolors = original && SauceIce(*original);
  const int declared = original ? SauceWidth(*original) : 0;
  options.columns = static_cast<int16_t>(declared > 0 ? declared : binary ? 160 : 80);
  options.bits = 8;
  const int failed = binary ? ansilove_binary(&ctx, &options) : ansilove_ansi(&ctx, &options);
  std::optional<Picture> picture;
  if (failed == 0 && ctx.png.buffer)
    picture = DecodePng(ctx.png.buffer, static_cast<size_t>(ctx.png.length));
  ansilove_clean(&ctx);
  return picture;
}

// The pixels that differ, the shorter picture taken as black below its last row (-1 when the
// widths differ), and the first differing pixel's place.
struct Difference {
  long pixels = 0;
  int x = 0, y = 0;
};
Difference Compare(const Picture& a, const Picture& b) {
  if (a.width != b.width) return {-1};
  Difference difference;
  for (int y = 0; y < std::max(a.height, b.height); ++y)
    for (int x = 0; x < a.width; ++x)
      if (a.At(x, y) != b.At(x, y) && difference.pixels++ == 0) difference = {1, x, y};
  return difference;
}

TEST_F(Corpus, TheReferenceRendererDrawsTheSavedFileAsTheOriginal) {
  ScriptedSession t;  // the converter's session: it never asks for a key
  int compared = 0;
  for (const char* folder : {"ans", "bin"}) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(Path(folder))) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
      const std::string name = file.filename().string();
      SCOPED_TRACE(name);
      // Saved in the format it is read as, and drawn as the renderer draws that format.
      const FileFormat format = FormatToRead(file.string(), FileBytes(file.string()));
      const bool binary = InfoOf(format).AsksRowWidth;
      const std::string saved = t.dir.File(std::string("SAVED") + InfoOf(format).Extension);
      const ConvertOutcome outcome = ConvertFile(t.s, file.string(), saved, format, 0);
      if (outcome.error.ends_with("the image is blank, nothing to save")) continue;
      ASSERT_EQ(outcome.error, "");
      const std::optional<SauceRecord> record = ReadSauce(FileBytes(file.string()));
      const std::optional<Picture> before = Render(file.string(), binary, record);
      const std::optional<Picture> after = Render(saved, binary, record);
      ASSERT_TRUE(before && after);
      ++compared;
      const Difference difference = Compare(*before, *after);
      if (kMayDiffer.contains(name)) {
        if (difference.pixels == 0) ADD_FAILURE() << "listed, but renders the same";
        continue;
      }
      EXPECT_EQ(difference.pixels, 0)
          << name << ": widths " << before->width << " and " << after->width << "; first at column "
          << difference.x / 8 + 1 << ", row " << difference.y / 16 + 1;
    }
  }
  EXPECT_GE(compared, 90);
}

}  // namespace
}  // namespace vantorel::testing
