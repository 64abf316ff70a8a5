#include "codecs/decode_image.h"

#include <gtest/gtest.h>

#include <string>

#include "codecs/formats.h"
#include "codecs/sauce_bytes.h"

namespace vantorel::testing {
namespace {

// The options stand for what the loading session knows: the blank attribute, the iCE mode
// of the edited image and the Binary row width the user gave.
TEST(DecodeImage, TheOptionsSayWhatTheBytesDoNot) {
  const LoadedImage pipe = *DecodeImage("|12X", "LOGO.ASC", {.BlankAttr = 0x1E}).loaded;
  EXPECT_EQ(pipe.image.At(1, 1), (Cell{'X', 0x1C}));  // on the blank's background
  EXPECT_EQ(pipe.image.At(2, 1), (Cell{' ', 0x1E}));
  EXPECT_EQ(pipe.image.Width(), 80);
  EXPECT_EQ(pipe.image.Height(), 200);
  EXPECT_FALSE(pipe.image.Ice());

  // SGR 5 is bit 7: a bright background in an image loaded into iCE colours, blink otherwise.
  for (const bool ice : {false, true}) {
    const LoadedImage ansi = *DecodeImage("\x1b[5;44mB", "BRIGHT.ANS", {.Ice = ice}).loaded;
    EXPECT_EQ(ansi.image.Ice(), ice);
    EXPECT_EQ(ansi.image.At(1, 1).Attr, 0x9F) << ice;
  }

  std::string cells;
  for (int i = 0; i < 240; ++i) cells += std::string{static_cast<char>('a' + i % 26), 0x1E};
  struct Case {
    std::string sauce;
    int binaryWidth, rowCells, width;
  };
  const Case cases[] = {
      {"", 0, 80, 80},                   // no width given or declared: 80
      {SauceBytes(5, 60), 0, 120, 120},  // the declared width
      {SauceBytes(5, 60), 40, 40, 40},   // the given one before it
  };
  for (const Case& c : cases) {
    const LoadedImage binary =
        *DecodeImage(cells + c.sauce, "ART.BIN", {.BinaryWidth = c.binaryWidth}).loaded;
    EXPECT_EQ(binary.image.Width(), c.width) << c.binaryWidth;
    EXPECT_EQ(binary.image.At(1, 2).Char, 'a' + c.rowCells % 26) << c.binaryWidth;
  }
  EXPECT_EQ(DefaultRowWidth(cells), 80);
  EXPECT_EQ(DefaultRowWidth(cells + SauceBytes(5, 60)), 120);
}

// A decoder given a short image and more rows makes only the rows the file reaches, and the
// image holds what a full-height one would: rows that moved (inserted and deleted lines, a
// clear), a file cut at the last row, Binary rows narrower than the image.
TEST(DecodeImage, TheImageGrowsOnlyAsFarAsTheFileReaches) {
  constexpr int kRows = 40;
  std::string lines, cells;
  for (int i = 1; i <= 45; ++i) lines += "row " + std::to_string(i) + "\r\n";
  for (int i = 0; i < 30; ++i) cells += std::string{static_cast<char>('a' + i % 26), 0x1E};
  struct Case {
    FileFormat format;
    std::string bytes;
    int columns;
    int grownTo;  // the short image's height after decoding, 0 for the full kRows
  };
  const Case cases[] = {
      {FileFormat::Ansi, "\x1b[1;33mA\r\n\r\n\x1b[44mB", 0, 3},
      {FileFormat::Ansi, "one\r\ntwo\x1b[1;1H\x1b[2L\x1b[3Bx\x1b[M\x1b[2Jnew\x1b[5L", 0, 0},
      {FileFormat::Ansi, lines, 0, kRows},
      {FileFormat::Utf8Ansi, "\xe2\x98\xba\r\n\xe2\x96\x88", 0, 2},
      {FileFormat::Pipe, "|12a\n\n|04b", 0, 3},
      {FileFormat::Pipe, lines, 0, kRows},
      {FileFormat::Binary, cells, 10, 3},
  };
  const Cell blank{' ', 0x1E};
  for (const Case& c : cases) {
    const ImageDecoder decode = InfoOf(c.format).Decode;
    ImageBuffer full(20, kRows, blank), grown(20, 1, blank);
    const DecodedRows fullRows = decode(full, c.bytes, blank.Attr, c.columns, 0);
    EXPECT_EQ(decode(grown, c.bytes, blank.Attr, c.columns, kRows), fullRows) << c.bytes;
    EXPECT_EQ(grown.Height(), c.grownTo > 0 ? c.grownTo : kRows) << c.bytes;
    grown.Extend(kRows, blank);
    EXPECT_EQ(grown, full) << c.bytes;
  }
}

}  // namespace
}  // namespace vantorel::testing
