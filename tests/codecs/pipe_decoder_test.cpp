#include "codecs/pipe_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "codecs/codec_cells.h"

namespace vantorel::testing {
namespace {

constexpr uint8_t kBlank = 0x1F;  // white on blue, so that the starting colours show

ImageBuffer Decode(std::string_view bytes, uint8_t blank = kBlank) {
  ImageBuffer image = BlankImage(blank);
  DecodePipeFile(image, bytes, blank);
  return image;
}

std::string Lines(int count, const std::string& prefix) {
  std::string text;
  for (int i = 1; i <= count; ++i) text += prefix + std::to_string(i) + "\r\n";
  return text;
}

struct Case {
  const char* name;
  std::string bytes;
  std::vector<Run> expected;
};

TEST(PipeDecoder, Codes) {
  const Case cases[] = {
      {"foreground on the starting background", "|14Hello", {{1, 1, "Hello", 0x1E}}},
      {"background", "|20A|16B|23C", {{1, 1, "A", 0x4F}, {2, 1, "B", 0x0F}, {3, 1, "C", 0x7F}}},
      {"colours persist from line to line", "|04|18A\r\nB", {{1, 1, "A", 0x24}, {1, 2, "B", 0x24}}},
      {"too short at the end of a line",
       "A|1\r\nB|",
       {{1, 1, "A|1", kBlank}, {1, 2, "B|", kBlank}}},
      {"out of range", "|24|99X", {{1, 1, "|24|99X", kBlank}}},
      // What the number conversion accepts: blanks before, a sign, "$" for hexadecimal.
      {"sign", "|+5A", {{1, 1, "A", 0x15}}},
      {"hexadecimal", "|$5A|$aB", {{1, 1, "A", 0x15}, {2, 1, "B", 0x1A}}},
      {"leading blank", "| 5A", {{1, 1, "A", 0x15}}},
      {"trailing blank is no code", "|5 A", {{1, 1, "|5 A", kBlank}}},
      {"negative is no code", "|-1A", {{1, 1, "|-1A", kBlank}}},
      {"bar before a code", "||14A", {{1, 1, "|", kBlank}, {2, 1, "A", 0x1E}}},
      // Caret codes; the blink of ^8 is dropped.
      {"caret", "^8X^1Y^6Z", {{1, 1, "X", 0x0C}, {2, 1, "Y", 0x07}, {3, 1, "Z", 0x1F}}},
      {"caret without a digit", "^X^", {{1, 1, "^X^", kBlank}}},
      // %CL only at the very start of the file, in any case.
      {"clear screen at the start", "%CLA", {{1, 1, "A", kBlank}}},
      {"clear screen lower case", "%clA", {{1, 1, "A", kBlank}}},
      {"clear screen after a code", "|14%CLA", {{1, 1, "A", 0x1E}}},
      {"clear screen later in the line", "A%CL", {{1, 1, "A%CL", kBlank}}},
      {"clear screen on the second line", "A\r\n%CL", {{1, 1, "A", kBlank}, {1, 2, "%CL", kBlank}}},
      {"percent too short", "%C", {{1, 1, "%C", kBlank}}},
  };
  for (const Case& c : cases)
    EXPECT_TRUE(SameImage(Decode(c.bytes), ImageOf(kBlank, c.expected))) << c.name;
}

TEST(PipeDecoder, LinesAndRows) {
  const std::string hundred(100, 'x');
  const std::string eighty(80, 'x');
  const Case cases[] = {
      {"long line is cut at column 80",
       hundred + "\r\nB",
       {{1, 1, eighty, kBlank}, {1, 2, "B", kBlank}}},
      // The "|16" after an 80-column row on a coloured background still counts.
      {"codes after column 80",
       "|17" + eighty + "|16\r\nB",
       {{1, 1, eighty, 0x1F}, {1, 2, "B", 0x0F}}},
      {"control characters are put", "\t\x1b\x0c", {{1, 1, "\t\x1b\x0c", kBlank}}},
      {"LF-only line ends",
       "A\nB\nC",
       {{1, 1, "A", kBlank}, {1, 2, "B", kBlank}, {1, 3, "C", kBlank}}},
      {"byte 26 ends the file",
       "A\r\n\x1a"
       "B\r\nC",
       {{1, 1, "A", kBlank}}},
      {"empty lines", "\r\n\r\nA", {{1, 3, "A", kBlank}}},
      // A line of more than 1000 characters is cut there, its codes too.
      {"line cut at 1000",
       std::string(1000, 'x') + "|04\r\nA",
       {{1, 1, eighty, kBlank}, {1, 2, "A", kBlank}}},
  };
  for (const Case& c : cases)
    EXPECT_TRUE(SameImage(Decode(c.bytes), ImageOf(kBlank, c.expected))) << c.name;

  // 250 lines fill rows 1..200.
  const ImageBuffer image = Decode(Lines(250, "L"));
  EXPECT_EQ(image.At(1, 200).Char, 'L');
  EXPECT_EQ(image.At(4, 200).Char, '0');
  EXPECT_EQ(image.At(3, 1).Char, ' ');
}

// Fed one byte at a time, the decoder gives what it gives for the whole text; malformed
// codes are followed by text that still comes through.
TEST(PipeDecoder, PiecesAndMalformedInput) {
  const std::string text = "%C|$|+|1^|14A\r\n|$G^^9B\r\r\n|";
  ImageBuffer whole = Decode(text);
  ImageBuffer pieces = BlankImage(kBlank);
  PipeDecoder decoder(pieces, kBlank);
  for (char c : text) decoder.Feed(std::string_view(&c, 1));
  decoder.Finish();
  EXPECT_TRUE(SameImage(pieces, whole));
  EXPECT_TRUE(SameImage(whole, ImageOf(kBlank, {{1, 1, "%C|$|+|1^", kBlank},
                                                {10, 1, "A", 0x1E},
                                                {1, 2, "|$G^", 0x1E},
                                                {5, 2, "B", 0x0A},
                                                {1, 4, "|", 0x0A}})));
}

// Lines go as far as the image's height; what the decoder says of the rows, and whether the
// text went on below them, in a 5-row image.
TEST(PipeDecoder, TheRowsRead) {
  struct RowsCase {
    const char* name;
    std::string bytes;
    DecodedRows rows;
  };
  const RowsCase cases[] = {
      {"nothing", "", {0, false}},
      {"a last line without its end", "A\r\nB", {2, false, 0, 1}},
      {"empty lines count", "\r\n\r\n", {2, false}},
      {"every row", Lines(5, "L"), {5, false, 0, 2}},
      {"a sixth line", Lines(6, "L"), {5, true, 0, 2}},
      {"an empty sixth line", Lines(5, "L") + "\n", {5, true, 0, 2}},
      {"the byte 26 after the last row", Lines(5, "L") + "\x1a" + "more", {5, false, 0, 2}},
      {"the widest row counts what the image cannot hold",
       "|12" + std::string(90, 'w'),
       {1, false, 0, 90}},
  };
  for (const RowsCase& c : cases) {
    ImageBuffer image = BlankImage(kBlank, 80, 5);
    EXPECT_EQ(DecodePipeFile(image, c.bytes, kBlank), c.rows) << c.name;
    EXPECT_EQ(image.At(2, 5).Char, c.rows.last == 5 ? '5' : ' ') << c.name;
  }
  // A CR LF split between pieces after the last row is one line end.
  ImageBuffer image = BlankImage(kBlank, 80, 5);
  PipeDecoder decoder(image, kBlank);
  const std::string text = Lines(5, "L");
  decoder.Feed(text.substr(0, text.size() - 1));
  decoder.Feed("\n");
  decoder.Finish();
  EXPECT_EQ(decoder.Rows(), (DecodedRows{5, false, 0, 2}));
}

TEST(PipeDecoder, AWiderImageTakesLongerLines) {
  const std::string x160(160, 'x');
  ImageBuffer image = BlankImage(kBlank, 160, 200);
  DecodePipeFile(image, "|17" + x160 + "yz|16\r\nB", kBlank);
  EXPECT_TRUE(SameImage(image, ImageOf(kBlank, {{1, 1, x160, 0x1F}, {1, 2, "B", 0x0F}}, 160, 200)));
}

}  // namespace
}  // namespace vantorel::testing
