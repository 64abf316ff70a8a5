#include "codecs/text_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vantorel {
namespace {

using Lines = std::vector<std::string>;

// A SAUCE record of 128 bytes announcing `comments` comment lines.
std::string SauceRecord(int comments = 0) {
  std::string record = "SAUCE00" + std::string(121, ' ');
  record[104] = static_cast<char>(comments);
  return record;
}

TEST(SplitTextLines, LineEnds) {
  struct Case {
    const char* name;
    std::string bytes;
    Lines expected;
  };
  const Case cases[] = {
      {"CR LF", "A\r\nB\r\n", {"A", "B"}},
      {"lone CR", "A\rB\r", {"A", "B"}},
      {"lone LF", "A\nB\n", {"A", "B"}},
      {"LF CR is two line ends", "A\n\rB", {"A", "", "B"}},
      {"CR CR LF", "A\r\r\nB", {"A", "", "B"}},
      {"no line end at the end", "A\r\nB", {"A", "B"}},
      {"empty lines kept", "\r\n\r\nA\r\n", {"", "", "A"}},
      {"empty file", "", {}},
      {"byte 26 ends the text",
       std::string("A\r\nB\x1a"
                   "C\r\nD"),
       {"A", "B"}},
      {"byte 26 after a line end", std::string("A\r\n\x1a\r\nB"), {"A"}},
      {"other control bytes are text",
       std::string("\t\x1b[0m\x0c\0x", 8),
       {std::string("\t\x1b[0m\x0c\0x", 8)}},
  };
  for (const Case& c : cases) EXPECT_EQ(SplitTextLines(c.bytes), c.expected) << c.name;
}

TEST(SplitTextLines, SauceIsNotText) {
  const std::string comment = "COMNT" + std::string(64, 'c') + std::string(64, 'd');
  struct Case {
    const char* name;
    std::string bytes;
    Lines expected;
  };
  const Case cases[] = {
      {"record after byte 26", "A\r\n\x1a" + SauceRecord(), {"A"}},
      {"record without byte 26", "A\r\nB" + SauceRecord(), {"A", "B"}},
      {"comment block without byte 26", "A\r\n" + comment + SauceRecord(2), {"A"}},
      // A count that does not lead to "COMNT" leaves the bytes before the record as text.
      {"comment count without a block", "A\r\nB" + SauceRecord(1), {"A", "B"}},
      {"too short for a record", "SAUCE00\r\nA", {"SAUCE00", "A"}},
  };
  for (const Case& c : cases) EXPECT_EQ(SplitTextLines(c.bytes), c.expected) << c.name;
}

TEST(SplitTextLines, CutsLinesWhereAsked) {
  const std::string longLine(300, 'x');
  EXPECT_EQ(SplitTextLines(longLine + "\r\nB", kTextLinePiece),
            (Lines{std::string(255, 'x'), "B"}));
  EXPECT_EQ(SplitTextLines(longLine + "\r\nB"), (Lines{longLine, "B"}));
}

// The classifier keeps its state between pieces: a CR LF split over two feeds is one line end.
TEST(LineEnds, CrLfAcrossPieces) {
  LineEnds ends;
  EXPECT_EQ(ends.Classify('\r'), TextByte::LineEnd);
  EXPECT_EQ(ends.Classify('\n'), TextByte::Nothing);
  EXPECT_EQ(ends.Classify('\n'), TextByte::LineEnd);
  EXPECT_EQ(ends.Classify(26), TextByte::End);
  EXPECT_TRUE(ends.Ended());
  EXPECT_EQ(ends.Classify('A'), TextByte::End);
}

}  // namespace
}  // namespace vantorel
