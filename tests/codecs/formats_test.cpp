#include "codecs/formats.h"

#include <gtest/gtest.h>

#include <string>

#include "codecs/sauce_bytes.h"

namespace vantorel::testing {
namespace {

// Settings files users have keep these numbers, and the prompts these letters.
TEST(Formats, StoredNumbersAndLettersStay) {
  struct Case {
    int stored;
    char letter;
    FileFormat format;
  };
  const Case cases[] = {{1, 'K', FileFormat::Pipe},
                        {2, 'A', FileFormat::Ansi},
                        {3, 'B', FileFormat::Binary},
                        {4, 'C', FileFormat::Ascii}};
  for (const Case& c : cases) {
    EXPECT_EQ(FormatOfStored(c.stored), c.format) << c.stored;
    EXPECT_EQ(InfoOf(c.format).Stored, c.stored);
    EXPECT_EQ(FormatOfLetter(c.letter), c.format) << c.letter;
  }
  EXPECT_EQ(FormatOfStored(0), std::nullopt);
  EXPECT_EQ(FormatOfStored(5), std::nullopt);
  EXPECT_EQ(FormatOfLetter('k'), std::nullopt);
}

TEST(Formats, TheNameAfterTheDirectoryChoosesTheDecoder) {
  struct Case {
    const char* name;
    std::optional<FileFormat> format;
    Decoder decoder;
  };
  const Case cases[] = {
      {"LOGO.ASC", FileFormat::Pipe, Decoder::Pipe},
      {"logo.ans", FileFormat::Ansi, Decoder::Ansi},
      {"LOGO.Bin", FileFormat::Binary, Decoder::Binary},
      {"LOGO.DAT", FileFormat::Binary, Decoder::Binary},
      {"LOGO.TXT", FileFormat::Ascii, Decoder::Pipe},
      {"LOGO.PIC", std::nullopt, Decoder::Pipe},
      {"LOGO", std::nullopt, Decoder::Pipe},
      // Anywhere in the name, Binary's extensions before ANSI's.
      {"LOGO.ANSI", FileFormat::Ansi, Decoder::Ansi},
      {"LOGO.ANS.BIN", FileFormat::Binary, Decoder::Binary},
      {"LOGO.BIN.ANS", FileFormat::Binary, Decoder::Binary},
      {"/art/x.ans.d/LOGO.ASC", FileFormat::Pipe, Decoder::Pipe},
      {"/art/x.bin/LOGO", std::nullopt, Decoder::Pipe},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatOfName(c.name), c.format) << c.name;
    EXPECT_EQ(DecoderFor(c.name, ""), c.decoder) << c.name;
  }
}

// A name that shows no format: the SAUCE record's type, else escape codes, else pipe.
TEST(Formats, TheContentChoosesTheDecoderOfAnUnknownName) {
  struct Case {
    const char* name;
    std::string bytes;
    Decoder decoder;
  };
  const Case cases[] = {
      {"ART.CIA", "text" + SauceBytes(1, 1), Decoder::Ansi},
      {"ART.NFO", "text" + SauceBytes(1, 0), Decoder::Ansi},
      {"ART.XB", "text" + SauceBytes(5, 80), Decoder::Binary},
      {"ART.XB", "text" + SauceBytes(5, 0), Decoder::Binary},    // no width: asked for
      {"ART.RIP", "\x1b[0m" + SauceBytes(1, 3), Decoder::Ansi},  // RIPscrip: the content
      {"ART.GIF", "|07x" + SauceBytes(2, 0), Decoder::Pipe},
      {"ART.LGO", "|07\x1b[1mx", Decoder::Ansi},
      {"ART.LGO", "|07\x1bx[", Decoder::Pipe},
      {"ART", "", Decoder::Pipe},
      // The name decides where it shows a format.
      {"ART.ASC", "\x1b[0m" + SauceBytes(1, 1), Decoder::Pipe},
      {"ART.ANS", "x" + SauceBytes(5, 80), Decoder::Ansi},
      {"ART.BIN", "\x1b[0m", Decoder::Binary},
  };
  for (const Case& c : cases) EXPECT_EQ(DecoderFor(c.name, c.bytes), c.decoder) << c.name;
}

}  // namespace
}  // namespace vantorel::testing
