#include "codecs/unsaveable_cells.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "codecs/codec_cells.h"
#include "codecs/encode_image.h"
#include "codecs/formats.h"
#include "codecs/text_encoder.h"

namespace vantorel::testing {
namespace {

using Runs = std::vector<Run>;  // a test's own Run would hide the struct

constexpr FileFormat kTextFormats[] = {FileFormat::Pipe, FileFormat::Ansi, FileFormat::Ascii};

// The characters of rows 1..lastRow after saving them in `format` and reading them back.
bool ReadsBackTheSame(const ImageBuffer& image, FileFormat format, int lastRow) {
  const EncodeRequest request{format, 1, 1, image.Width(), lastRow};
  const std::string file = EncodeText(image, request).Bytes;
  ImageBuffer back = BlankImage(0x07, image.Width(), image.Height());
  InfoOf(format).Decode(back, file, 0x07, image.Width(), 0);
  for (int y = 1; y <= lastRow; ++y)
    for (int x = 1; x <= image.Width(); ++x)
      if (back.At(x, y).Char != image.At(x, y).Char) return false;
  return true;
}

TEST(UnsaveableCells, CountsWhatTheFormatsReaderTakesAsSomethingElse) {
  struct Case {
    const char* name;
    Runs runs;
    int pipe, ansi, ascii;
  };
  const Case cases[] = {
      {"end of text", {{1, 1, "A\x1a", 0x07}}, 1, 1, 1},
      {"line ends", {{1, 1, "\r\n", 0x07}, {1, 2, "B", 0x07}}, 2, 2, 2},
      {"ANSI controls", {{1, 1, "\t\x0c\x1b[0m", 0x07}}, 0, 3, 0},
      {"pipe code", {{1, 1, "|05", 0x07}}, 1, 0, 1},
      {"caret code", {{1, 1, "^3", 0x07}}, 1, 0, 1},
      {"codes as the number conversion reads them", {{1, 1, "| 5|$A|-0", 0x07}}, 3, 0, 3},
      {"no codes", {{1, 1, "|24|5x^x|", 0x07}}, 0, 0, 0},
      {"the code after two bars", {{1, 1, "|||05", 0x07}}, 1, 0, 1},
      {"codes in a row", {{1, 1, "^1^2|07", 0x07}}, 3, 0, 3},
      // A colour change in the pipe file stands between the bar and the digits.
      {"a code split by a colour", {{1, 1, "|", 0x07}, {2, 1, "05", 0x02}}, 0, 0, 1},
      {"a code in a colour", {{1, 1, "|05", 0x1E}}, 1, 0, 1},
      {"codes below rows without one",
       {{1, 1, "A", 0x1E}, {1, 3, "|05", 0x02}, {1, 4, "|", 0x07}, {2, 4, "05", 0x02}},
       1,
       0,
       2},
      {"clear screen at the start", {{1, 1, "%cl", 0x07}}, 1, 0, 1},
      {"clear screen elsewhere",
       {{1, 1, "A", 0x07}, {2, 1, "%CL", 0x07}, {1, 2, "%CL", 0x07}},
       0,
       0,
       0},
      {"blink is not counted", {{1, 1, "A", 0x87}}, 0, 0, 0},
  };
  for (const Case& c : cases) {
    const ImageBuffer image = ImageOf(0x07, c.runs);
    int lastRow = 1;
    for (const auto& r : c.runs) lastRow = std::max(lastRow, r.y);
    const int expected[] = {c.pipe, c.ansi, c.ascii};
    for (size_t f = 0; f < std::size(kTextFormats); ++f) {
      const FileFormat format = kTextFormats[f];
      const EncodeRequest request{format, 1, 1, kNewImageCols, lastRow};
      const int count = CountUnsaveableCells(image, request);
      EXPECT_EQ(count, expected[f]) << c.name << " in " << InfoOf(format).Name;
      EXPECT_EQ(count == 0, ReadsBackTheSame(image, format, lastRow))
          << c.name << " in " << InfoOf(format).Name;
    }
    EXPECT_EQ(CountUnsaveableCells(image, {FileFormat::Binary, 1, 1, kNewImageCols, lastRow}), 0)
        << c.name;
  }
}

TEST(UnsaveableCells, OnlyTheRectangleCounts) {
  const ImageBuffer image = ImageOf(0x07, {{1, 1, "|05", 0x07}, {10, 3, "\x1a", 0x07}});
  EXPECT_EQ(CountUnsaveableCells(image, {FileFormat::Pipe, 1, 1, 80, 3}), 2);
  EXPECT_EQ(CountUnsaveableCells(image, {FileFormat::Pipe, 2, 1, 80, 3}), 1);
  EXPECT_EQ(CountUnsaveableCells(image, {FileFormat::Pipe, 1, 2, 9, 3}), 0);
}

}  // namespace
}  // namespace vantorel::testing
