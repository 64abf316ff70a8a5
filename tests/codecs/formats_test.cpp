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
  const Case cases[] = {{1, 'K', FileFormat::Pipe},   {2, 'A', FileFormat::Ansi},
                        {3, 'B', FileFormat::Binary}, {4, 'C', FileFormat::Ascii},
                        {5, 'X', FileFormat::XBin},   {6, 'U', FileFormat::Utf8Ansi}};
  for (const Case& c : cases) {
    EXPECT_EQ(FormatOfStored(c.stored), c.format) << c.stored;
    EXPECT_EQ(InfoOf(c.format).Stored, c.stored);
    EXPECT_EQ(FormatOfLetter(c.letter), c.format) << c.letter;
  }
  EXPECT_EQ(FormatOfStored(0), std::nullopt);
  EXPECT_EQ(FormatOfStored(7), std::nullopt);
  EXPECT_EQ(FormatOfLetter('k'), std::nullopt);
}

// What makes the table one: every row answers to its own letter, number and extensions, and
// the settings range holds every number.
TEST(Formats, EveryRowIsFoundByWhatItCarries) {
  for (const FormatInfo& info : kFormats) {
    EXPECT_EQ(FormatOfLetter(info.Letter), info.Format) << info.Name;
    EXPECT_EQ(FormatOfStored(info.Stored), info.Format) << info.Name;
    EXPECT_EQ(FormatOfName(std::string("ART") + info.Extension), info.Format) << info.Name;
    if (info.AlsoNamed) {
      EXPECT_EQ(FormatOfName(std::string("ART") + info.AlsoNamed), info.Format) << info.Name;
    }
    EXPECT_GE(info.Stored, kLowestStoredFormat);
    EXPECT_LE(info.Stored, kHighestStoredFormat);
    EXPECT_NE(info.Decode, nullptr);
    EXPECT_NE(info.Encode, nullptr);
  }
  EXPECT_EQ(kHighestStoredFormat - kLowestStoredFormat + 1, static_cast<int>(kFormats.size()));
}

TEST(Formats, TheNameAfterTheDirectoryChoosesTheFormat) {
  struct Case {
    const char* name;
    std::optional<FileFormat> format;
    FileFormat read;
  };
  const Case cases[] = {
      {"LOGO.ASC", FileFormat::Pipe, FileFormat::Pipe},
      {"logo.ans", FileFormat::Ansi, FileFormat::Ansi},
      {"LOGO.Bin", FileFormat::Binary, FileFormat::Binary},
      {"LOGO.DAT", FileFormat::Binary, FileFormat::Binary},
      {"LOGO.TXT", FileFormat::Ascii, FileFormat::Ascii},
      {"LOGO.PIC", std::nullopt, FileFormat::Pipe},
      {"LOGO", std::nullopt, FileFormat::Pipe},
      // Anywhere in the name, Binary's extensions before ANSI's.
      {"LOGO.ANSI", FileFormat::Ansi, FileFormat::Ansi},
      {"LOGO.ANS.BIN", FileFormat::Binary, FileFormat::Binary},
      {"LOGO.BIN.ANS", FileFormat::Binary, FileFormat::Binary},
      {"/art/x.ans.d/LOGO.ASC", FileFormat::Pipe, FileFormat::Pipe},
      {"/art/x.bin/LOGO", std::nullopt, FileFormat::Pipe},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatOfName(c.name), c.format) << c.name;
    EXPECT_EQ(FormatToRead(c.name, ""), c.read) << c.name;
  }
}

// A name that shows no format: the SAUCE record's type, else escape codes, else pipe.
TEST(Formats, TheContentChoosesTheFormatOfAnUnknownName) {
  struct Case {
    const char* name;
    std::string bytes;
    FileFormat read;
  };
  const Case cases[] = {
      {"ART.CIA", "text" + SauceBytes(1, 1), FileFormat::Ansi},
      {"ART.NFO", "text" + SauceBytes(1, 0), FileFormat::Ansi},
      {"ART.XYZ", "text" + SauceBytes(5, 80), FileFormat::Binary},
      {"ART.XYZ", "text" + SauceBytes(5, 0), FileFormat::Binary},   // no width: asked for
      {"ART.RIP", "\x1b[0m" + SauceBytes(1, 3), FileFormat::Ansi},  // RIPscrip: the content
      {"ART.GIF", "|07x" + SauceBytes(2, 0), FileFormat::Pipe},
      {"ART.LGO", "|07\x1b[1mx", FileFormat::Ansi},
      {"ART.LGO", "|07\x1bx[", FileFormat::Pipe},
      {"ART", "", FileFormat::Pipe},
      // The name decides where it shows a format.
      {"ART.ASC", "\x1b[0m" + SauceBytes(1, 1), FileFormat::Pipe},
      {"ART.ANS", "x" + SauceBytes(5, 80), FileFormat::Ansi},
      {"ART.BIN", "\x1b[0m", FileFormat::Binary},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatToRead(c.name, c.bytes), c.read) << c.name;
}

}  // namespace
}  // namespace vantorel::testing
