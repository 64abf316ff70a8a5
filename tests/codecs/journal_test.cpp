#include "codecs/journal.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace vantorel {
namespace {

JournalContent Sample(int width, int height) {
  JournalContent content{"/art/Wide Piece.ANS", ImageBuffer(width, height)};
  uint8_t n = 0;
  for (Cell& cell : content.Image.Cells()) cell = Cell{n++, static_cast<uint8_t>(n * 13)};
  SauceRecord record;
  record.Title = "Night";
  record.Author = "ann";
  record.Comments = 7;  // a count the lines do not match is kept as it is
  record.CommentLines = {"one", "two"};
  record.TInfoS = "IBM VGA";
  content.Image.SetSauce(record);
  content.Image.SetIce(true);
  return content;
}

// What Binary's record cannot say: an odd width, one over 510; a single row, the tallest
// image; everything comes back.
TEST(Journal, EverythingTheImageHoldsComesBack) {
  for (const auto& [width, height] : {std::pair{1, 1}, {81, 3}, {999, 20}, {160, 10000}}) {
    const JournalContent content = Sample(width, height);
    const std::optional<JournalContent> back = DecodeJournal(EncodeJournal(content));
    ASSERT_TRUE(back) << width << "x" << height;
    EXPECT_EQ(back->FileName, content.FileName);
    EXPECT_EQ(back->Image, content.Image);
  }
  JournalContent untitled{"", ImageBuffer(80, 25)};
  const std::optional<JournalContent> back = DecodeJournal(EncodeJournal(untitled));
  ASSERT_TRUE(back);
  EXPECT_FALSE(back->Image.Sauce());
  EXPECT_FALSE(back->Image.Ice());
  EXPECT_EQ(back->FileName, "");
}

// An XBin picture's palette and font come back too (version 2).
TEST(Journal, ThePaletteAndFontComeBack) {
  JournalContent content = Sample(81, 3);
  ImagePalette palette;
  palette.Colours[9] = {10, 20, 30};
  content.Image.SetPalette(palette);
  content.Image.SetFont(ImageFont{14, 512, std::vector<uint8_t>(512 * 14, 0x3C)});
  const std::string bytes = EncodeJournal(content);
  EXPECT_EQ(bytes[16], 2);
  const std::optional<JournalContent> back = DecodeJournal(bytes);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->Image, content.Image);
  EXPECT_FALSE(DecodeJournal(bytes.substr(0, bytes.size() - 9) + bytes.substr(bytes.size() - 8)));
}

// A torn write, a flipped byte, another version or a size out of bounds is no journal.
TEST(Journal, DamagedOrForeignBytesAreRefused) {
  const std::string good = EncodeJournal(Sample(81, 3));
  std::string flipped = good;
  flipped[40] ^= 0x01;
  std::string version = good;
  version[16] = 3;
  const std::string cases[] = {"",
                               "VANTOREL JOURNAL",
                               good.substr(0, good.size() - 1),
                               good.substr(0, good.size() / 2),
                               flipped,
                               version,
                               good + "x"};
  for (const std::string& bytes : cases) EXPECT_FALSE(DecodeJournal(bytes)) << bytes.size();
}

// The fuzz seeds, written by hand from the format's description, read as such.
TEST(Journal, TheDescribedLayoutReads) {
  std::ifstream in(VANTOREL_FUZZ_SEEDS "/journal/plain.journal", std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), {}};
  const std::optional<JournalContent> content = DecodeJournal(bytes);
  ASSERT_TRUE(content);
  EXPECT_EQ(content->FileName, "/art/LOGO.ANS");
  EXPECT_EQ(content->Image.Width(), 3);
  EXPECT_EQ(content->Image.Height(), 2);
  EXPECT_EQ(content->Image.At(3, 2), (Cell{'C', 0x4E}));
  EXPECT_EQ(EncodeJournal(*content), bytes);
}

}  // namespace
}  // namespace vantorel
