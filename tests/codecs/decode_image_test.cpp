#include "codecs/decode_image.h"

#include <gtest/gtest.h>

#include <string>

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

}  // namespace
}  // namespace vantorel::testing
