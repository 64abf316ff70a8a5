#include "codecs/tdf_font.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "codecs/tdf_bytes.h"
#include "support/corpus_fixture.h"

namespace vantorel::testing {
namespace {

using namespace std::string_literals;

// Every glyph within its declared size: no row wider, no more rows than its height but the
// descender rows.
void ExpectGlyphsWithinTheirSize(const TdfFont& font, const std::string& where) {
  for (int i = 0; i < kTdfGlyphs; ++i) {
    const std::optional<TdfGlyph>& glyph = font.Glyphs[i];
    if (!glyph) continue;
    const std::string what = where + " " + font.Name + " '" + static_cast<char>('!' + i) + "'";
    EXPECT_LE(glyph->Width, kTdfMaxWidth) << what;
    EXPECT_LE(static_cast<int>(glyph->Rows.size()) - glyph->DescenderRows, glyph->Height) << what;
    for (const auto& row : glyph->Rows)
      EXPECT_LE(static_cast<int>(row.size()), glyph->Width) << what;
  }
}

TEST_F(Corpus, EveryTdfFontReadsWithinItsGlyphSizes) {
  const std::map<std::string, std::vector<std::string>> names = {
      {"1911.tdf", {"1911"}},
      {"1911x.tdf", {"1911 Blue", "1911 Cyan", "1911 Green", "1911 Purple", "1911 Red"}},
      {"3d-ascii.tdf", {"3D-ASCII"}},
      {"4maxcol.tdf", {"4Max Colour"}},
      {"keys.tdf", {"KEYS"}},
      {"metal.tdf", {"Metal"}},
  };
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(Path("fonts"))) {
    if (entry.path().extension() != ".tdf") continue;
    ++files;
    const std::string file = entry.path().filename().string();
    const TdfFile read = ReadTdfFile(FileBytes(entry.path().string()));
    ASSERT_EQ(read.Error, "") << file;
    std::vector<std::string> got;
    for (const TdfFont& font : read.Fonts) {
      got.push_back(font.Name);
      EXPECT_EQ(font.Type, TdfType::Colour) << file;
      EXPECT_NE(font.GlyphOf('A'), nullptr) << file;
      ExpectGlyphsWithinTheirSize(font, file);
    }
    EXPECT_EQ(got, names.at(file));
  }
  EXPECT_EQ(files, 6);
}

// Metal's ',' hangs a row below the others, marked 0x26 at its end.
TEST_F(Corpus, TheDescenderMarkEndsARowBelowTheGlyph) {
  const TdfFile read = ReadTdfFile(Bytes("fonts/metal.tdf"));
  ASSERT_EQ(read.Error, "");
  const TdfGlyph* comma = read.Fonts[0].GlyphOf(',');
  ASSERT_NE(comma, nullptr);
  EXPECT_EQ(comma->Height, 6);
  EXPECT_EQ(comma->Rows.size(), 7u);
  EXPECT_EQ(comma->DescenderRows, 1);
  EXPECT_EQ(comma->Rows[6], (std::vector<TdfCell>{{' ', 0x0F}, {0xC0, 0x0F}, {0xD9, 0x09}}));
}

TEST(ReadTdfFile, MadeBlockAndOutlineFonts) {
  const std::string file = TdfFileBytes({
      TdfFontBytes("Blocky", 1, 1, {{'A', {2, 2, "\xDB\xDB\r\xDB&\r\xDF\xDF&\0"s}}}),
      TdfFontBytes("Lines", 0, 0, {{'b', {3, 2, "EAF\rIBJ\0"s}}, {'~', {1, 1, "@\0"s}}}),
  });
  const TdfFile read = ReadTdfFile(file);
  ASSERT_EQ(read.Error, "");
  ASSERT_EQ(read.Fonts.size(), 2u);
  const TdfFont& block = read.Fonts[0];
  EXPECT_EQ(block.Name, "Blocky");
  EXPECT_EQ(block.Type, TdfType::Block);
  EXPECT_EQ(block.Spacing, 1);
  const TdfGlyph* a = block.GlyphOf('A');
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->Rows, (std::vector<std::vector<TdfCell>>{
                         {{0xDB, 0}, {0xDB, 0}}, {{0xDB, 0}}, {{0xDF, 0}, {0xDF, 0}}}));
  EXPECT_EQ(a->DescenderRows, 2);
  EXPECT_EQ(block.GlyphOf('B'), nullptr);
  EXPECT_EQ(block.GlyphOf(' '), nullptr);

  const TdfFont& outline = read.Fonts[1];
  EXPECT_EQ(outline.Type, TdfType::Outline);
  ASSERT_NE(outline.GlyphOf('b'), nullptr);
  EXPECT_EQ(outline.GlyphOf('b')->Rows[1], (std::vector<TdfCell>{{'I', 0}, {'B', 0}, {'J', 0}}));
  EXPECT_NE(outline.GlyphOf('~'), nullptr);
}

TEST(ReadTdfFile, BadFilesSayWhy) {
  auto one = [](const MadeGlyph& glyph) {
    return TdfFileBytes({TdfFontBytes("Bad", 2, 1, {{'A', glyph}})});
  };
  std::string pastTheData = one({1, 1, "x\x07\0"s});
  pastTheData[kTdfSignature.size() + 25 + 2 * ('A' - '!')] = 90;  // the offset of 'A'
  std::string dataCut = one({1, 1, "x\x07\0"s});
  dataCut.pop_back();
  std::string wrongType = one({1, 1, "x\x07\0"s});
  wrongType[kTdfSignature.size() + 21] = 3;
  const std::pair<std::string, std::string> cases[] = {
      {"", "not a TDF font file (no TDF signature)"},
      {"\x13TheDraw FONTS fil\x1A", "not a TDF font file (no TDF signature)"},
      {kTdfSignature, "the TDF file holds no font"},
      {kTdfSignature + "\x55\xAA\x00\xFF"s, "font 1: its header is cut short"},
      {pastTheData, "font 1: the glyph of 'A' starts past the font's data"},
      {dataCut, "font 1: its glyph data is cut short"},
      {wrongType, "font 1: its type 3 is none of outline (0), block (1), colour (2)"},
      {one({81, 1, "x\x07\0"s}), "font 1: the glyph of 'A' is 81 x 1 (at most 80 x 25)"},
      {one({1, 26, "x\x07\0"s}), "font 1: the glyph of 'A' is 1 x 26 (at most 80 x 25)"},
      {one({1, 1, "x\x07\rx\x07"s}), "font 1: the glyph of 'A' is cut short"},
      {one({1, 1, "x"s}), "font 1: the glyph of 'A' is cut short"},
      {one({1, 1, "xyz\x07\0"s}), "font 1: the glyph of 'A' has a row wider than its width of 1"},
      {one({1, 1, "x\x07\rx\x07\0"s}),
       "font 1: the glyph of 'A' has more rows than its height of 1"},
      {one({1, 1, "x\x07&\rx\x07\0"s}), "font 1: the glyph of 'A' has a row below its descender"},
  };
  for (const auto& [bytes, error] : cases) {
    const TdfFile read = ReadTdfFile(bytes);
    EXPECT_EQ(read.Error, error) << error;
    EXPECT_TRUE(read.Fonts.empty()) << error;
  }
  // A second font that is bad loses the whole file.
  EXPECT_EQ(ReadTdfFile(TdfFileBytes({TdfFontBytes("Good", 1, 0, {}),
                                      TdfFontBytes("Bad", 1, 0, {{'A', {81, 1, "x\0"s}}})}))
                .Error,
            "font 2: the glyph of 'A' is 81 x 1 (at most 80 x 25)");
}

}  // namespace
}  // namespace vantorel::testing
