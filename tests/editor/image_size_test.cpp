#include "editor/image_size.h"

#include <gtest/gtest.h>

#include <string>

#include "app/main_loop.h"
#include "editor/view.h"
#include "editor/view_position.h"
#include "support/script.h"

namespace vantorel::testing {
namespace {

const std::string kCutQuestion = "Cells with content would be cut.  Resize anyway? : ";

struct ImageSize : ::testing::Test {
  ScriptedSession t;
  ImageSize() { t.s.state.DrawnTop = 1; }
  // Alt-Z with the answers typed; every key must be used.
  void Run(std::string_view answers) {
    t.keys.Type(Text(answers));
    DispatchKey(t.s, Alt('Z'));
    EXPECT_TRUE(t.keys.Empty()) << t.keys.Remaining() << " keys left";
    EXPECT_EQ(t.RowTrimmed(24), "");
    EXPECT_EQ(t.s.state.DrawnTop, 0);
  }
  // The row 24 shown when the command waits for its next key after `answers`.
  std::string PromptAfter(std::string_view answers) {
    // The exception leaves the command half done with the queue used up, so the next call starts
    // again at the width.
    t.keys.Type(Text(answers));
    EXPECT_THROW(DispatchKey(t.s, Alt('Z')), ScriptExhausted);
    return t.RowTrimmed(24);
  }
  void ExpectSize(int width, int height) {
    EXPECT_EQ(t.s.image.Width(), width);
    EXPECT_EQ(t.s.image.Height(), height);
  }
};

TEST_F(ImageSize, AsksForWidthThenHeightWithTheCurrentSizeAsDefault) {
  EXPECT_EQ(PromptAfter(""), "Image Width (1-1000, Default is 80) :");
  EXPECT_EQ(t.console.At(1, 24).Attr & 0x0F, 14);
  t.s.image = ImageBuffer(123, 4567, t.s.BlankCell());
  EXPECT_EQ(PromptAfter(""), "Image Width (1-1000, Default is 123) :");
  EXPECT_EQ(PromptAfter("99\r"), "Image Height (1-10000, Default is 4567) :");
  Run("\r\r");
  ExpectSize(123, 4567);
}

TEST_F(ImageSize, AnswersOutOfRangeOrEmptyTakeTheDefault) {
  struct Case {
    const char* answers;
    int width, height;
  };
  const Case cases[] = {
      {"\r\r", 80, 200},
      {"0\r0\r", 80, 200},
      {"1001\r10001\r", 80, 200},
      {"\r99999\r", 80, 200},
      {"1000\r10000\r", 1000, 10000},
      {"1\r1\r", 1, 1},
      {"10000\r\r", 1000, 200},  // the width takes four digits
      {"12x\r3a4\r", 12, 34},    // only digits
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answers);
    ClearImage(t.s);
    Run(c.answers);
    ExpectSize(c.width, c.height);
  }
}

TEST_F(ImageSize, EscAtEitherPromptChangesNothing) {
  t.s.image.At(80, 200) = Cell{'X', 0x4E};
  const ImageBuffer before = t.s.image;
  for (const char* answers : {"\x1b", "120\r\x1b", "12\r300\x1b"}) {
    Run(answers);
    EXPECT_EQ(t.s.image, before);
    EXPECT_FALSE(t.s.state.Modified);
  }
}

TEST_F(ImageSize, PaddingKeepsTheImageAndAddsBlankCells) {
  t.s.config.DefaultAttr = 0x1E;
  t.s.image.At(80, 200) = Cell{'X', 0x4E};
  t.s.image.At(1, 1) = Cell{'Y', 0x07};
  // No answer to a cut question is queued; growing must not ask, or the command would run out of
  // keys and throw.
  Run("120\r300\r");
  ExpectSize(120, 300);
  EXPECT_EQ(t.s.image.At(80, 200), (Cell{'X', 0x4E}));
  EXPECT_EQ(t.s.image.At(1, 1), (Cell{'Y', 0x07}));
  EXPECT_EQ(t.s.image.At(81, 200), (Cell{' ', 0x1E}));
  EXPECT_EQ(t.s.image.At(1, 201), (Cell{' ', 0x1E}));
  EXPECT_EQ(t.s.image.At(120, 300), (Cell{' ', 0x1E}));
  EXPECT_TRUE(t.s.state.Modified);
}

TEST_F(ImageSize, TheSameSizeIsNoChange) {
  Run("80\r200\r");
  EXPECT_FALSE(t.s.state.Modified);
}

TEST_F(ImageSize, CroppingOnlyBlankCellsAsksNothing) {
  // The X sits in the last row and column that are kept, so a crop off by one would cut it.
  t.s.image.At(60, 150) = Cell{'X', 0x0F};
  t.s.image.At(61, 150) = Cell{' ', 0x07};  // a space on black is blank
  Run("60\r150\r");
  ExpectSize(60, 150);
  EXPECT_EQ(t.s.image.At(60, 150).Char, 'X');
  EXPECT_TRUE(t.s.state.Modified);
}

TEST_F(ImageSize, CuttingContentAsksAndNoKeepsTheImage) {
  struct Case {
    int x, y;  // the one cell with content
    Cell cell;
    const char* answers;
  };
  const Case cases[] = {
      {61, 1, {'X', 0x0F}, "60\r\r"},    // right of the new width
      {1, 151, {'X', 0x0F}, "\r150\r"},  // below the new height
      {80, 200, {'X', 0x0F}, "1\r1\r"},
      {5, 5, {' ', 0x10}, "4\r\r"},  // a space with a background is content
      {5, 5, {' ', 0x87}, "4\r\r"},  // and so is a blinking one
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answers);
    ClearImage(t.s);
    t.s.image.At(c.x, c.y) = c.cell;
    const ImageBuffer before = t.s.image;
    // The command runs twice per case: first up to the question, then again with the same sizes
    // and the answer n.
    EXPECT_EQ(PromptAfter(c.answers), kCutQuestion + "No");
    Run(std::string(c.answers) + "n");
    EXPECT_EQ(t.s.image, before);
    EXPECT_FALSE(t.s.state.Modified);
  }
}

TEST_F(ImageSize, YesCutsAndKeepsTheCursorAndTheViewInside) {
  t.s.image = ImageBuffer(160, 5000, t.s.BlankCell());
  t.s.image.At(150, 4990) = Cell{'X', 0x0F};
  t.s.image.At(70, 180) = Cell{'K', 0x0F};
  MoveCursorTo(t.s, 150, 4990);
  Run("80\r200\ry");
  ExpectSize(80, 200);
  EXPECT_EQ(t.s.image.At(70, 180).Char, 'K');
  // The cursor is brought in from (150, 4990) to the new corner. With 80 columns and 23 rows in
  // view, the left column is 1 and the top row is 200 - 22 = 178.
  EXPECT_EQ(CursorAndView(t.s.state), (std::array<int, 6>{80, 200, 1, 80, 178, 23}));
  EXPECT_TRUE(t.s.state.Modified);
}

}  // namespace
}  // namespace vantorel::testing
