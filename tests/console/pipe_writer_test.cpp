/*
 * Runs text through the pipe writer on a scripted console and checks the cells written, their
 * attributes, the attribute left behind and the cursor. Each table row gets its own console, so
 * writing starts at column 1 of row 1 with the attribute the row sets beforehand. The cursor must
 * end one past the written text, which shows that a colour code takes up no cell. The line-ending
 * variant is tested apart, around its length limit.
 */
#include "console/pipe_writer.h"

#include <gtest/gtest.h>

#include <vector>

#include "console/console_fixture.h"

namespace vantorel::testing {
namespace {

struct PipeCase {
  uint8_t attrBefore;
  const char* text;
  const char* written;
  std::vector<uint8_t> attrs;  // of the written cells
  uint8_t attrAfter;
};

class WritePipeCases : public ::testing::TestWithParam<PipeCase> {};

TEST_P(WritePipeCases, WritesTextAndTakesCodes) {
  const PipeCase& c = GetParam();
  ConsoleFixture t;
  t.console.TextAttr = c.attrBefore;
  WritePipe(t.console, c.text);
  const std::string written(c.written);
  // One cell more than the text is read, so a stray character after it would fail the case.
  EXPECT_EQ(t.Text(1, 1, static_cast<int>(written.size()) + 1), written + " ");
  ASSERT_EQ(c.attrs.size(), written.size());
  for (size_t k = 0; k < written.size(); ++k)
    EXPECT_EQ(t.AttrAt(static_cast<int>(k) + 1, 1), c.attrs[k]) << "cell " << k + 1;
  EXPECT_EQ(t.console.TextAttr, c.attrAfter);
  EXPECT_EQ(t.console.WhereX(), static_cast<int>(written.size()) + 1);
}

// A code is a pipe and exactly two digits: in "|121" the 12 is the colour and the 1 is text. In
// "||12A" the first pipe has no digits after it and is written, then |12 colours the A. Background
// codes count from 16, so |20 puts 4 into bits 4 to 6: 0x8F becomes 0xCF.
INSTANTIATE_TEST_SUITE_P(
    WritePipe, WritePipeCases,
    ::testing::Values(PipeCase{0x07, "", "", {}, 0x07},
                      PipeCase{0x07, "|04v|121|08.|12121", "v1.121", {4, 12, 8, 12, 12, 12}, 0x0C},
                      // not codes: written as they stand, digits included
                      PipeCase{0x07, "|24x", "|24x", {7, 7, 7, 7}, 0x07},
                      PipeCase{0x07, "|29", "|29", {7, 7, 7}, 0x07},
                      PipeCase{0x07, "|30", "|30", {7, 7, 7}, 0x07},
                      PipeCase{0x07, "|9x", "|9x", {7, 7, 7}, 0x07},
                      PipeCase{0x07, "|0a", "|0a", {7, 7, 7}, 0x07},
                      PipeCase{0x07, "ab|", "ab|", {7, 7, 7}, 0x07},
                      PipeCase{0x07, "a|1", "a|1", {7, 7, 7}, 0x07},
                      PipeCase{0x07, "||12A", "|A", {7, 12}, 0x0C},
                      PipeCase{0x07, "|1515", "15", {15, 15}, 0x0F},
                      // background codes keep foreground and blink; foreground codes keep the rest
                      PipeCase{0x8F, "|16", "", {}, 0x8F}, PipeCase{0x8F, "|20", "", {}, 0xCF},
                      PipeCase{0x0F, "|07|23", "", {}, 0x77},
                      PipeCase{0x8F, "|07|23", "", {}, 0xF7},
                      PipeCase{0x9E, "|02x", "x", {0x92}, 0x92}));

// The limit covers text and line break together. 253 characters end on row 4, and CR LF then leads
// to column 1 of row 5. With 254 the CR returns to column 1 but the row stays. With 255 the cursor
// stays behind the text: three rows of 80, then 15 more, give column 16.
TEST(WritePipeLn, EndsTheLineWithinTheLimitOf255) {
  struct {
    size_t length;
    int x, y;
  } cases[] = {
      {253, 1, 5},   // CR LF fit
      {254, 1, 4},   // only the CR fits
      {255, 16, 4},  // no line break at all
  };
  for (const auto& c : cases) {
    ConsoleFixture t;
    WritePipeLn(t.console, std::string(c.length, 'a'));
    EXPECT_EQ(t.console.WhereX(), c.x) << c.length;
    EXPECT_EQ(t.console.WhereY(), c.y) << c.length;
  }
  ConsoleFixture t;
  WritePipeLn(t.console, "|14Hi");
  EXPECT_EQ(t.Text(1, 1, 3), "Hi ");
  EXPECT_EQ(t.AttrAt(1, 1), 0x0E);
  EXPECT_EQ(t.console.WhereY(), 2);
}

}  // namespace
}  // namespace vantorel::testing
