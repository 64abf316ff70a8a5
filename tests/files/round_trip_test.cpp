// Images written by the encoder (and as Binary rows) reload to the same cells, wherever the
// format can represent them: pipe and ANSI hold no blink and no foreground of a space, ASCII
// only the characters; cells after a row's last non-blank one come back as the loader's blank.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "codecs/ansi_decoder.h"
#include "codecs/binary_decoder.h"
#include "codecs/codec_cells.h"
#include "codecs/formats.h"
#include "codecs/pipe_decoder.h"
#include "codecs/text_encoder.h"
#include "platform/files.h"
#include "support/corpus_fixture.h"

namespace vantorel::testing {
namespace {

constexpr FileFormat kPipe = FileFormat::Pipe, kAnsi = FileFormat::Ansi,
                     kBinary = FileFormat::Binary, kAscii = FileFormat::Ascii;

// The characters a format reads back as themselves: line ends and the end-of-file byte never,
// and in ANSI neither ESC, TAB nor form feed.
bool Representable(uint8_t ch, FileFormat format) {
  if (ch == 10 || ch == 13 || ch == 26) return format == kBinary;
  if (ch == 9 || ch == 12 || ch == 27) return format != kAnsi;
  return true;
}

// Pipe text has no escape: a "|" or "^" must not be followed by what reads as a code, nor
// may the file start with "%CL".
void AvoidPipeCodes(ImageBuffer& image) {
  for (int y = 1; y <= image.Height(); ++y)
    for (int x = 1; x < image.Width(); ++x) {
      const uint8_t ch = image.At(x, y).Char;
      uint8_t& next = image.At(x + 1, y).Char;
      const bool number =
          (next >= '0' && next <= '9') || next == ' ' || next == '+' || next == '-' || next == '$';
      if ((ch == '|' && number) || (ch == '^' && next >= '0' && next <= '9')) next = 'x';
    }
  if (image.At(1, 1).Char == '%') image.At(1, 1).Char = 'x';
}

uint8_t NextChar(int& counter, FileFormat format) {
  uint8_t ch;
  do ch = static_cast<uint8_t>(counter++ % 256);
  while (!Representable(ch, format));
  return ch;
}

struct Sample {
  std::string name;
  ImageBuffer image;
};

std::vector<Sample> Samples(FileFormat format, int width, int height) {
  std::vector<Sample> samples;
  std::mt19937 random(7);
  const bool blink = format == kBinary;
  auto attr = [&] { return static_cast<uint8_t>(random() % (blink ? 256 : 128)); };
  int counter = 0;
  const ImageBuffer grey(width, height, Cell{' ', 0x07});

  // Every row full to the last column in random colours, every character.
  ImageBuffer full = grey;
  for (Cell& cell : full.Cells()) cell = Cell{NextChar(counter, format), attr()};
  samples.push_back({"full coloured rows", full});

  // Runs of one colour, so that codes are rare and characters meet each other.
  ImageBuffer runs = grey;
  uint8_t runAttr = 0x07;
  for (Cell& cell : runs.Cells()) {
    if (random() % 9 == 0) runAttr = attr();
    cell = Cell{NextChar(counter, format), runAttr};
  }
  samples.push_back({"runs of colour", runs});

  // Spaces on backgrounds, blank rows, trailing blanks in any foreground, a grey text after a
  // first space, and the last two rows full.
  ImageBuffer spaces = grey;
  spaces.At(2, 1) = Cell{'g', 0x07};
  for (int y = 3; y <= std::min(60, height - 1); y += 3) {
    const int length = static_cast<int>(random() % static_cast<unsigned>(width)) + 1;
    for (int x = 1; x <= length; ++x)
      spaces.At(x, y) = Cell{' ', static_cast<uint8_t>(attr() & 0xF0)};
    if (length < width) spaces.At(length + 1, y) = Cell{' ', static_cast<uint8_t>(attr() & 0x0F)};
    spaces.At(1, y + 1) = Cell{'a', 0x1E};
    spaces.At(2, y + 1) = Cell{' ', 0x0E};
    spaces.At(3, y + 1) = Cell{'b', attr()};
  }
  for (int x = 1; x <= width; ++x) {
    spaces.At(x, height - 1) = Cell{NextChar(counter, format), 0x4E};
    spaces.At(x, height) = Cell{NextChar(counter, format), attr()};
  }
  samples.push_back({"spaces, blanks and the last rows", spaces});

  // The first row changes both colours at every cell: the longest line a pipe file has.
  ImageBuffer changes = grey;
  for (int x = 1; x <= width; ++x)
    changes.At(x, 1) =
        Cell{static_cast<uint8_t>('a' + x % 26), x % 2 ? uint8_t{0x1E} : uint8_t{0x2C}};
  samples.push_back({"both colours change at every cell", changes});

  if (format == kPipe || format == kAscii)
    for (Sample& s : samples) AvoidPipeCodes(s.image);
  return samples;
}

struct Rect {
  int x1, y1, x2, y2;
};

int LastRow(const ImageBuffer& image, const Rect& r) {
  for (int y = r.y2; y >= r.y1; --y)
    for (int x = r.x2; x >= r.x1; --x)
      if (!IsBlankCell(image.At(x, y))) return y;
  return 0;
}

// The blank image a loader reads the file of rectangle r into: 80 x 200, or wider and taller
// when the file is.
ImageBuffer ReaderImage(const Rect& r, uint8_t blank) {
  return ImageBuffer(std::max(kNewImageCols, r.x2 - r.x1 + 1),
                     std::max(kNewImageRows, r.y2 - r.y1 + 1), Cell{' ', blank});
}

// The rectangle r of `image` as the file would hold it, moved to (1, 1).
ImageBuffer Expected(const ImageBuffer& image, FileFormat format, uint8_t blank, const Rect& r) {
  ImageBuffer expected = ReaderImage(r, blank);
  const int lastRow = LastRow(image, r);
  for (int y = r.y1; y <= lastRow; ++y) {
    // Text files write character 0 as the space it shows.
    const auto kept = [&](int x) {
      Cell cell = image.At(x, y);
      if (format != kBinary && cell.Char == 0) cell.Char = ' ';
      return cell;
    };
    int lastCol = r.x2;
    if (format != kBinary)
      while (lastCol >= r.x1 && IsBlankCell(kept(lastCol))) --lastCol;
    for (int x = r.x1; x <= lastCol; ++x) {
      Cell cell = kept(x);
      if (format == kAscii)
        cell.Attr = blank;
      else if (format == kPipe)  // pipe codes hold no blink; ANSI and Binary keep bit 7
        cell.Attr &= 0x7F;
      expected.At(x - r.x1 + 1, y - r.y1 + 1) = cell;
    }
  }
  return expected;
}

ImageBuffer Reloaded(const ImageBuffer& image, FileFormat format, uint8_t blank, const Rect& r) {
  const int lastRow = LastRow(image, r);
  const int width = r.x2 - r.x1 + 1;
  std::string file;
  if (format == kBinary) {
    for (int y = r.y1; y <= lastRow; ++y)
      file.append(reinterpret_cast<const char*>(&image.At(r.x1, y)), width * sizeof(Cell));
  } else {
    EncodeRequest request{format, r.x1, r.y1, r.x2, lastRow, true, false, 1, 1};
    TextEncoder encoder;
    file = encoder.Start(image, request);
    for (int y = r.y1; y <= lastRow; ++y) file += encoder.EncodeRow(y);
  }
  ImageBuffer loaded = ReaderImage(r, blank);
  if (format == kBinary)
    DecodeBinaryFile(loaded, file, width);
  else if (format == kAnsi)
    DecodeAnsiFile(loaded, file, blank);
  else
    DecodePipeFile(loaded, file, blank);
  return loaded;
}

// The image as the format keeps it: pipe and ANSI drop a space's foreground.
ImageBuffer AsKeptBy(ImageBuffer image, FileFormat format) {
  if (format == kPipe || format == kAnsi) WithoutSpaceForegrounds(image);
  return image;
}

// Every sample of an image of the given size, saved from each rectangle in each format.
void ExpectRoundTrips(int width, int height, const std::vector<Rect>& rects,
                      const std::vector<uint8_t>& blanks) {
  for (FileFormat format : {kPipe, kAnsi, kBinary, kAscii})
    for (const Sample& sample : Samples(format, width, height))
      for (uint8_t blank : blanks)
        for (const Rect& r : rects)
          EXPECT_TRUE(SameImage(AsKeptBy(Reloaded(sample.image, format, blank, r), format),
                                AsKeptBy(Expected(sample.image, format, blank, r), format)))
              << InfoOf(format).Name << ", " << width << " x " << height << ", " << sample.name
              << ", blank 0x" << std::hex << int(blank) << std::dec << ", rectangle " << r.x1 << ","
              << r.y1 << ".." << r.x2 << "," << r.y2;
}

TEST(RoundTrip, EveryFormatReloadsWhatItCanHold) {
  ExpectRoundTrips(80, 200, {{1, 1, 80, 200}, {41, 3, 80, 120}, {5, 2, 60, 200}}, {0x0F, 0x1E});
}

// The whole image, 80-column blocks that end at its last column or in its middle, and a block
// wider than the screen.
TEST(RoundTrip, WideImages) {
  ExpectRoundTrips(160, 300,
                   {{1, 1, 160, 300}, {81, 1, 160, 300}, {1, 101, 80, 300}, {41, 250, 150, 300}},
                   {0x0F, 0x1E});
}

TEST(RoundTrip, TallImage) {
  ExpectRoundTrips(120, kMaxImageRows, {{1, 1, 120, kMaxImageRows}, {20, 9800, 100, kMaxImageRows}},
                   {0x1E});
}

TEST(RoundTrip, ImageSmallerThanTheScreen) {
  ExpectRoundTrips(40, 5, {{1, 1, 40, 5}, {3, 2, 38, 4}}, {0x0F, 0x1E});
}

// A real picture of about 4960 rows, 230 of them reaching column 80, saved as ANSI.
using RoundTripCorpus = Corpus;

TEST_F(RoundTripCorpus, TallPictureFromTheCorpus) {
  const std::optional<std::string> bytes = Bytes("ans/we-the409-67.ans");
  const Rect whole{1, 1, kNewImageCols, kMaxImageRows};
  ImageBuffer picture = ReaderImage(whole, 0x0F);
  DecodeAnsiFile(picture, *bytes, 0x0F);
  ASSERT_GT(LastRow(picture, whole), 4900);
  EXPECT_TRUE(SameImage(AsKeptBy(Reloaded(picture, kAnsi, 0x0F, whole), kAnsi),
                        AsKeptBy(Expected(picture, kAnsi, 0x0F, whole), kAnsi)));
}

}  // namespace
}  // namespace vantorel::testing
