#include "files/modem_playback.h"

#include <gtest/gtest.h>

namespace vantorel::testing {
namespace {

TEST(ModemPlayback, RatesStepThroughTheListAndStopAtItsEnds) {
  struct Case {
    int rate, steps, expected;
  };
  const Case cases[] = {
      {14400, 1, 19200},  {14400, -1, 9600},   {9600, -1, 2400},   {2400, -1, 2400},
      {57600, 1, 115200}, {115200, 1, 115200}, {33600, -2, 19200}, {1234, 1, 9600},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SteppedBaudRate(c.rate, c.steps), c.expected) << c.rate << " " << c.steps;
  EXPECT_EQ(BaudText(2400), "2,400");
  EXPECT_EQ(BaudText(115200), "115,200");
  EXPECT_DOUBLE_EQ(BytesSentIn(14400, 1000), 1440.0);
  EXPECT_DOUBLE_EQ(BytesSentIn(2400, 40), 9.6);
}

// The screen after part of the bytes: what they drew, the cursor where they left it.
TEST(ModemPlayback, DecodesWhatWasSentSoFar) {
  const ImageBuffer like(80, 30);
  const std::string bytes = "AB\r\nCD\x1b[5;10HEF";
  struct Case {
    size_t count;
    const char* row1;
    const char* row2;
    int cursorRow, cursorColumn;
  };
  const Case cases[] = {
      {0, "", "", 1, 1},     {1, "A", "", 1, 2},      {4, "AB", "", 2, 1},
      {6, "AB", "CD", 2, 3}, {13, "AB", "CD", 5, 10}, {100, "AB", "CD", 5, 12},
  };
  for (const Case& c : cases) {
    const PlaybackFrame frame = DecodeSent(bytes, c.count, like, 0x07);
    std::string row1, row2;
    for (int x = 1; x <= 2; ++x) {
      if (frame.image.At(x, 1).Char != ' ') row1 += static_cast<char>(frame.image.At(x, 1).Char);
      if (frame.image.At(x, 2).Char != ' ') row2 += static_cast<char>(frame.image.At(x, 2).Char);
    }
    EXPECT_EQ(row1, c.row1) << c.count;
    EXPECT_EQ(row2, c.row2) << c.count;
    EXPECT_EQ(frame.CursorRow, c.cursorRow) << c.count;
    EXPECT_EQ(frame.CursorColumn, c.cursorColumn) << c.count;
  }
  EXPECT_EQ(DecodeSent(bytes, 100, like, 0x07).image.At(10, 5).Char, 'E');
}

// The screen is shaped as the picture: iCE as it is, and its font, whose 512 characters the
// view shows as it shows the picture's.
TEST(ModemPlayback, TheScreenKeepsThePicturesIceModeAndFont) {
  ImageBuffer like(80, 30);
  like.SetIce(true);
  like.SetFont(ImageFont{16, 512, std::vector<uint8_t>(512 * 16)});
  const ImageBuffer shown = DecodeSent("\x1b[1;31mA", 10, like, 0x07).image;
  EXPECT_TRUE(shown.Ice());
  EXPECT_EQ(shown.Font(), like.Font());
}

}  // namespace
}  // namespace vantorel::testing
