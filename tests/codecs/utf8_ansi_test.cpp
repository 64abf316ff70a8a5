// UTF-8 ANSI: the ANSI encoder's bytes with Unicode glyphs, 16 or 24-bit colours, read back
// through the code page; and the rule that tells such a file from code page 437 art.
#include <gtest/gtest.h>

#include <string>

#include "codecs/ansi_decoder.h"
#include "codecs/codec_cells.h"
#include "codecs/decode_image.h"
#include "codecs/encode_image.h"
#include "codecs/formats.h"
#include "codecs/sauce_bytes.h"
#include "codecs/text_encoder.h"
#include "codecs/utf8_ansi_decoder.h"
#include "codecs/utf8_ansi_encoder.h"
#include "pc/cp437.h"

namespace vantorel::testing {
namespace {

std::string Utf8(const ImageBuffer& image, bool trueColour = false) {
  EncodeRequest request = WholeImageRequest(image, FileFormat::Utf8Ansi);
  request.TrueColour = trueColour;
  return EncodeUtf8Ansi(image, request).Bytes;
}

// Every character but 0 (written as the space it shows), in many colours.
ImageBuffer EveryCharacter() {
  ImageBuffer image;
  for (int c = 1; c < 256; ++c)
    image.At((c - 1) % 64 + 1, (c - 1) / 64 + 1) =
        Cell{static_cast<uint8_t>(c), static_cast<uint8_t>(((c * 37) & 0x7F) | 0x01)};
  return image;
}

TEST(Utf8Ansi, TheAnsiBytesWithGlyphs) {
  const ImageBuffer image = ImageOf(0x0F, {{1, 1, "a\x01\x1b\x7f\xdb", 0x1E}, {1, 2, "x", 0x07}});
  std::string expected = EncodeText(image, WholeImageRequest(image, FileFormat::Ansi)).Bytes;
  for (auto [byte, glyph] : {std::pair{'\x01', "☺"}, {'\x7f', "⌂"}, {'\xdb', "█"}})
    expected.replace(expected.find(byte), 1, glyph);
  expected.replace(expected.find("☺\x1b"), 4, "☺←");  // the cell's ESC, not a code's
  EXPECT_EQ(Utf8(image), expected);

  ImageBuffer nul = ImageOf(0x0F, {{1, 1, std::string("a\0b", 3), 0x07}});
  EXPECT_EQ(Utf8(nul).find('\0'), std::string::npos);
  EXPECT_NE(Utf8(nul).find("a b"), std::string::npos);
}

TEST(Utf8Ansi, EveryCharacterReadsBackInEitherColourDepth) {
  const ImageBuffer image = EveryCharacter();
  for (const bool trueColour : {false, true}) {
    const std::string file = Utf8(image, trueColour);
    EXPECT_TRUE(LooksLikeUtf8Ansi(file));
    ImageBuffer back;
    const DecodedRows rows = DecodeUtf8AnsiFile(back, file, 0x0F);
    EXPECT_EQ(rows.unknownGlyphs, 0);
    EXPECT_EQ(rows.rounded, 0);  // the VGA colours themselves
    ImageBuffer expected = image, got = back;
    WithoutSpaceForegrounds(expected);
    WithoutSpaceForegrounds(got);
    EXPECT_TRUE(SameImage(got, expected)) << trueColour;
    if (trueColour) {
      EXPECT_EQ(file.find("\x1b[1;"), std::string::npos);
    }
  }
}

// The 24-bit codes: each colour the VGA one, bold and the 16-colour digits gone, both
// colours after a reset, and the reader's own colours never shown in a character.
TEST(Utf8Ansi, TrueColourCodes) {
  TrueColourCodes codes(false);
  EXPECT_EQ(codes.BeforeCharacter(), "\x1b[38;2;170;170;170;48;2;0;0;0m");
  EXPECT_EQ(codes.BeforeCharacter(), "");
  EXPECT_EQ(codes.Replace("0;1;31;44"), "\x1b[0;38;2;255;85;85;48;2;0;0;170m");
  EXPECT_EQ(codes.Replace("33"), "\x1b[38;2;255;255;85m");  // still bold: yellow
  EXPECT_EQ(codes.Replace("5"), "\x1b[5m");
  EXPECT_EQ(codes.Replace("0"), "\x1b[0m");
  EXPECT_EQ(codes.BeforeCharacter(), "\x1b[38;2;170;170;170;48;2;0;0;0m");
  TrueColourCodes ice(true);
  EXPECT_EQ(ice.Replace("0;5;42"), "\x1b[0;38;2;170;170;170;48;2;85;255;85m");
}

// An iCE image's bright backgrounds and a blinking cell of another image, in 24-bit codes.
TEST(Utf8Ansi, BrightBackgroundsAndBlinkInTrueColour) {
  for (const bool ice : {false, true}) {
    ImageBuffer image = ImageOf(0x0F, {{1, 1, "ab", 0x9E}, {3, 1, "c", 0x1C}, {1, 2, "d", 0xF1}});
    image.SetIce(ice);
    const std::string file = Utf8(image, true);
    ImageBuffer back;
    back.SetIce(ice);
    DecodeUtf8AnsiFile(back, file, 0x0F);
    for (const auto& [x, y] : {std::pair{1, 1}, {2, 1}, {3, 1}, {1, 2}})
      EXPECT_EQ(back.At(x, y), image.At(x, y)) << ice << " " << x << "," << y;
  }
}

// The terminal peer's files: 256-colour and 24-bit codes with UTF-8 glyphs, read with their
// colours rounded to the nearest of the 16 and counted.
TEST(Utf8Ansi, AFileOfTheTerminalPeersKind) {
  const std::string file =
      "\x1b[38;5;196m█\x1b[38;5;46;48;5;19m▀\x1b[38;2;255;255;85m▄\x1b[38;5;231;48;5;16m☺"
      "\x1b[0m⣿\r\n▀▄█▀▄█▀▄█▀▄█\r\n";  // 16 of the 17 glyphs in the code page
  ASSERT_EQ(FormatToRead("peer.ans", file), FileFormat::Utf8Ansi);
  const DecodedImage decoded = DecodeImage(file, "peer.ans", {});
  ASSERT_TRUE(decoded.loaded);
  const ImageBuffer& image = decoded.loaded->image;
  EXPECT_EQ(image.At(1, 1), (Cell{0xDB, 0x04}));  // pure red 196: nearest the VGA red
  EXPECT_EQ(image.At(2, 1), (Cell{0xDF, 0x12}));  // pure green 46 on blue 19
  EXPECT_EQ(image.At(3, 1), (Cell{0xDC, 0x1E}));  // the VGA yellow, exact
  EXPECT_EQ(image.At(4, 1), (Cell{0x01, 0x0F}));  // white on black
  EXPECT_EQ(image.At(5, 1), (Cell{'?', 0x07}));
  EXPECT_EQ(decoded.loaded->rows.unknownGlyphs, 1);
  // The red, the green on blue, and the yellow still on that blue.
  EXPECT_EQ(decoded.loaded->rows.rounded, 3);
}

TEST(Utf8Ansi, GlyphsOutsideTheCodePageAreCounted) {
  ImageBuffer image;
  const DecodedRows rows = DecodeUtf8AnsiFile(image, "\x1b[31m█😀\xe2\xa3\xbf\xff☺\r\n←", 0x0F);
  EXPECT_EQ(rows.unknownGlyphs, 2);
  EXPECT_EQ(image.At(1, 1), (Cell{0xDB, 0x0C}));
  EXPECT_EQ(image.At(2, 1).Char, '?');
  EXPECT_EQ(image.At(3, 1).Char, '?');
  EXPECT_EQ(image.At(4, 1).Char, 0xFF);  // not UTF-8: the byte itself
  EXPECT_EQ(image.At(5, 1).Char, 0x01);
  EXPECT_EQ(image.At(1, 2).Char, 0x1B);
}

// The read rule: valid UTF-8, a multi-byte sequence, nine in ten characters above U+007F
// in the code page; SAUCE metadata not looked at.
TEST(Utf8Ansi, WhatReadsAsUtf8) {
  const std::string blocks = "\x1b[1m█▀▄░▒▓ ";
  const struct {
    std::string bytes;
    bool utf8;
  } cases[] = {
      {blocks, true},
      {blocks + SauceBytes(1, 1), true},
      {"plain ASCII \x1b[0m", false},
      {"\xdb\xb0\xdb\xb0", false},  // code page 437 pairs that are valid UTF-8
      {"\xdb\xdb\xb0 ", false},     // not UTF-8
      {"█████████✓", true},         // nine in ten
      {"████████✓✓", false},
      {"\xc0\xaf", false},      // overlong
      {"\xed\xa0\x80", false},  // a surrogate
  };
  for (const auto& c : cases) EXPECT_EQ(LooksLikeUtf8Ansi(c.bytes), c.utf8) << c.bytes;
  EXPECT_EQ(FormatToRead("ART.ANS", blocks), FileFormat::Utf8Ansi);
  EXPECT_EQ(FormatToRead("ART.ANS", "\x1b[0m\xdb\xb0"), FileFormat::Ansi);
  EXPECT_EQ(FormatToRead("ART.UTF8.ANS", "plain"), FileFormat::Utf8Ansi);
  EXPECT_EQ(FormatToRead("ART.ASC", blocks), FileFormat::Pipe);
}

}  // namespace
}  // namespace vantorel::testing
