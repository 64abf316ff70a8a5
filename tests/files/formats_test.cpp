#include "files/formats.h"

#include <gtest/gtest.h>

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
    // The way back: a number read from settings and stored again must come out unchanged.
    EXPECT_EQ(InfoOf(c.format).Stored, c.stored);
    EXPECT_EQ(FormatOfLetter(c.letter), c.format) << c.letter;
  }
  // 0 and 5 lie just outside the stored range 1 to 4; letters match in upper case only, so 'k'
  // finds nothing.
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
    EXPECT_EQ(DecoderFor(c.name), c.decoder) << c.name;
  }
}

}  // namespace
}  // namespace vantorel::testing
