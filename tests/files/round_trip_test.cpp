// Images written by the encoder (and as Binary rows) reload to the same cells, wherever the
// format can represent them: pipe and ANSI hold no blink and no foreground of a space, ASCII
// only the characters; cells after a row's last non-blank one come back as the loader's blank.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "files/ansi_decoder.h"
#include "files/binary_decoder.h"
#include "files/codec_cells.h"
#include "files/pipe_decoder.h"
#include "files/text_encoder.h"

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
  for (int y = 1; y <= kNewImageRows; ++y)
    for (int x = 1; x < kNewImageCols; ++x) {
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

std::vector<Sample> Samples(FileFormat format) {
  std::vector<Sample> samples;
  std::mt19937 random(7);
  const bool blink = format == kBinary;
  auto attr = [&] { return static_cast<uint8_t>(random() % (blink ? 256 : 128)); };
  int counter = 0;

  // Every row full to column 80 in random colours, 200 rows, every character.
  ImageBuffer full = BlankImage(0x07);
  for (Cell& cell : full.Cells()) cell = Cell{NextChar(counter, format), attr()};
  samples.push_back({"full coloured rows", full});

  // Runs of one colour, so that codes are rare and characters meet each other.
  ImageBuffer runs = BlankImage(0x07);
  uint8_t runAttr = 0x07;
  for (Cell& cell : runs.Cells()) {
    if (random() % 9 == 0) runAttr = attr();
    cell = Cell{NextChar(counter, format), runAttr};
  }
  samples.push_back({"runs of colour", runs});

  // Spaces on backgrounds, blank rows, trailing blanks in any foreground, a grey text after a
  // first space, and full rows 199 and 200.
  ImageBuffer spaces = BlankImage(0x07);
  spaces.At(2, 1) = Cell{'g', 0x07};
  for (int y = 3; y <= 60; y += 3) {
    const int length = static_cast<int>(random() % 80) + 1;
    for (int x = 1; x <= length; ++x)
      spaces.At(x, y) = Cell{' ', static_cast<uint8_t>(attr() & 0xF0)};
    if (length < 80) spaces.At(length + 1, y) = Cell{' ', static_cast<uint8_t>(attr() & 0x0F)};
    spaces.At(1, y + 1) = Cell{'a', 0x1E};
    spaces.At(2, y + 1) = Cell{' ', 0x0E};
    spaces.At(3, y + 1) = Cell{'b', attr()};
  }
  for (int x = 1; x <= 80; ++x) {
    spaces.At(x, 199) = Cell{NextChar(counter, format), 0x4E};
    spaces.At(x, 200) = Cell{NextChar(counter, format), attr()};
  }
  samples.push_back({"spaces, blanks and the last rows", spaces});

  if (format == kPipe || format == kAscii)
    for (Sample& s : samples) AvoidPipeCodes(s.image);
  return samples;
}

int LastRow(const ImageBuffer& image, int x1, int y1, int x2, int y2) {
  for (int y = y2; y >= y1; --y)
    for (int x = x2; x >= x1; --x)
      if (!IsBlankCell(image.At(x, y))) return y;
  return 0;
}

// The rectangle (x1, y1)..(x2, y2) of `image` as the file would hold it, moved to (1, 1).
ImageBuffer Expected(const ImageBuffer& image, FileFormat format, uint8_t blank, int x1, int y1,
                     int x2, int y2) {
  ImageBuffer expected = BlankImage(blank);
  const int lastRow = LastRow(image, x1, y1, x2, y2);
  for (int y = y1; y <= lastRow; ++y) {
    int lastCol = x2;
    if (format != kBinary)
      while (lastCol >= x1 && IsBlankCell(image.At(lastCol, y))) --lastCol;
    for (int x = x1; x <= lastCol; ++x) {
      Cell cell = image.At(x, y);
      if (format == kAscii)
        cell.Attr = blank;
      else if (format != kBinary)
        cell.Attr &= 0x7F;
      expected.At(x - x1 + 1, y - y1 + 1) = cell;
    }
  }
  return expected;
}

ImageBuffer Reloaded(const ImageBuffer& image, FileFormat format, uint8_t blank, int x1, int y1,
                     int x2, int y2) {
  const int lastRow = LastRow(image, x1, y1, x2, y2);
  std::string file;
  if (format == kBinary) {
    for (int y = y1; y <= lastRow; ++y)
      file.append(reinterpret_cast<const char*>(&image.At(x1, y)), (x2 - x1 + 1) * sizeof(Cell));
  } else {
    EncodeRequest request{format, x1, y1, x2, lastRow, true, false, 1, 1};
    TextEncoder encoder;
    file = encoder.Start(image, request);
    for (int y = y1; y <= lastRow; ++y) file += encoder.EncodeRow(y);
  }
  ImageBuffer loaded = BlankImage(blank);
  if (format == kBinary)
    DecodeBinaryFile(loaded, file, x2 - x1 + 1);
  else if (format == kAnsi)
    DecodeAnsiFile(loaded, file, blank);
  else
    DecodePipeFile(loaded, file, blank);
  return loaded;
}

// A space's foreground is not in the pipe and ANSI formats.
ImageBuffer WithoutSpaceForegrounds(ImageBuffer image, FileFormat format) {
  if (format == kPipe || format == kAnsi)
    for (Cell& cell : image.Cells())
      if (cell.Char == ' ') cell.Attr &= 0x70;
  return image;
}

TEST(RoundTrip, EveryFormatReloadsWhatItCanHold) {
  struct Rect {
    int x1, y1, x2, y2;
  };
  const Rect rects[] = {{1, 1, 80, 200}, {41, 3, 80, 120}, {5, 2, 60, 200}};
  for (FileFormat format : {kPipe, kAnsi, kBinary, kAscii})
    for (const Sample& sample : Samples(format))
      for (uint8_t blank : {uint8_t{0x0F}, uint8_t{0x1E}})
        for (const Rect& r : rects)
          EXPECT_TRUE(
              SameImage(WithoutSpaceForegrounds(
                            Reloaded(sample.image, format, blank, r.x1, r.y1, r.x2, r.y2), format),
                        WithoutSpaceForegrounds(
                            Expected(sample.image, format, blank, r.x1, r.y1, r.x2, r.y2), format)))
              << InfoOf(format).Name << ", " << sample.name << ", blank 0x" << std::hex
              << int(blank) << std::dec << ", rectangle " << r.x1 << "," << r.y1 << ".." << r.x2
              << "," << r.y2;
}

}  // namespace
}  // namespace vantorel::testing
