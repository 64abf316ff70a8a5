#include "codecs/text_encoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "codecs/formats.h"

namespace vantorel {
namespace {

constexpr FileFormat kPipe = FileFormat::Pipe, kAnsi = FileFormat::Ansi, kAscii = FileFormat::Ascii;

// "^[" stands for ESC in the expected bytes.
std::string Bytes(std::string text) {
  for (size_t at; (at = text.find("^[")) != std::string::npos;) text.replace(at, 2, "\x1b");
  return text;
}

struct Put {
  int x, y;
  char ch;
  uint8_t attr;
};

ImageBuffer ImageWith(const std::vector<Put>& cells, int width = kNewImageCols,
                      int height = kNewImageRows) {
  ImageBuffer image(width, height);
  for (const Put& p : cells) image.At(p.x, p.y) = Cell{static_cast<uint8_t>(p.ch), p.attr};
  return image;
}

// The whole file: the header, then every row from Y1 to LastRow.
std::string Encode(const ImageBuffer& image, const EncodeRequest& request,
                   TextEncoder* encoder = nullptr) {
  TextEncoder local;
  TextEncoder& e = encoder ? *encoder : local;
  std::string file = e.Start(image, request);
  for (int y = request.Y1; y <= request.LastRow; ++y) file += e.EncodeRow(y);
  return file;
}

TEST(AnsiCode, WorkedValues) {
  struct Case {
    uint8_t oldAttr, newAttr;
    const char* expected;
  };
  const Case cases[] = {
      {0x07, 0x07, ""},
      {0xFF, 0x07, "^[[0m"},
      {0xFF, 0x0E, "^[[0;1;33m"},
      {0xFF, 0x1F, "^[[0;1;44m"},
      {0x07, 0x0E, "^[[1;33m"},
      {0x0E, 0x04, "^[[0;31m"},
      {0x17, 0x07, "^[[40m"},
      {0x0E, 0x1F, "^[[37;44m"},
      // Four items: a reset excludes setting blink and bright together.
      {0x0F, 0xC1, "^[[0;5;34;41m"},
      {0x00, 0xB9, "^[[5;1;34;46m"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(AnsiCode(c.oldAttr, c.newAttr), Bytes(c.expected))
        << std::hex << int(c.oldAttr) << " -> " << int(c.newAttr);
  for (int a = 0; a < 256; ++a)
    for (int b = 0; b < 256; ++b)
      ASSERT_LE(AnsiCode(static_cast<uint8_t>(a), static_cast<uint8_t>(b)).size(), 14u);
}

struct FileCase {
  const char* name;
  std::vector<Put> cells;
  EncodeRequest request;
  const char* expected;
};

EncodeRequest Rect(FileFormat format, int lastRow, int x1 = 1, int x2 = 80) {
  EncodeRequest r;
  r.Format = format;
  r.X1 = x1;
  r.X2 = x2;
  r.LastRow = lastRow;
  return r;
}

EncodeRequest WithCursor(EncodeRequest r, int x, int y) {
  r.MoveCursor = true;
  r.CursorX = x;
  r.CursorY = y;
  return r;
}

EncodeRequest WithClearScreen(EncodeRequest r) {
  r.ClearScreen = true;
  return r;
}

const std::vector<Put> kAB = {{1, 1, 'A', 0x0E}, {2, 1, 'B', 0x1F}};
const std::vector<Put> kXY = {{1, 1, 'X', 0x1F}, {1, 2, 'Y', 0x1F}};

std::vector<Put> FullRow(int y, uint8_t attr) {
  std::vector<Put> row;
  for (int x = 1; x <= 80; ++x) row.push_back({x, y, static_cast<char>('A' + x % 26), attr});
  return row;
}

TEST(TextEncoder, WholeFiles) {
  const FileCase cases[] = {
      // The two examples, in each format.
      {"one row, pipe", kAB, Rect(kPipe, 1), "|16|14A|17|15B|16\r\n"},
      {"one row, ANSI", kAB, Rect(kAnsi, 1), "^[[0;1;33mA^[[37;44mB^[[0m\r\n"},
      {"one row, ASCII", kAB, Rect(kAscii, 1), "AB\r\n"},
      {"two rows, pipe", kXY, Rect(kPipe, 2), "|17|15X|16\r\n|17|15Y|16\r\n"},
      {"two rows, ANSI", kXY, Rect(kAnsi, 2), "^[[0;1;44mX^[[40m\r\n^[[44mY^[[0m\r\n"},
      {"two rows, ASCII", kXY, Rect(kAscii, 2), "X\r\nY\r\n"},

      // The header always carries the foreground, "|07" for a first space.
      {"first space, pipe", {{1, 1, ' ', 0x07}, {2, 1, 'A', 0x07}}, Rect(kPipe, 1), "|16|07 A\r\n"},
      {"first space, ANSI",
       {{1, 1, ' ', 0x07}, {2, 1, 'A', 0x07}},
       Rect(kAnsi, 1),
       "^[[0m A^[[0m\r\n"},
      {"first space, ASCII", {{1, 1, ' ', 0x07}, {2, 1, 'A', 0x07}}, Rect(kAscii, 1), " A\r\n"},
      {"first space on blue, pipe",
       {{1, 1, ' ', 0x1E}, {2, 1, 'A', 0x1E}},
       Rect(kPipe, 1),
       "|17|07 |14A|16\r\n"},

      {"clear screen, pipe",
       {{1, 1, 'A', 0x07}},
       WithClearScreen(Rect(kPipe, 1)),
       "%CL|16|07A\r\n"},
      {"clear screen, ANSI",
       {{1, 1, 'A', 0x07}},
       WithClearScreen(Rect(kAnsi, 1)),
       "^[[0m^[[2J^[[0mA^[[0m\r\n"},
      {"clear screen, ASCII", {{1, 1, 'A', 0x07}}, WithClearScreen(Rect(kAscii, 1)), "A\r\n"},

      // Blank rows, and the row-end codes that a coloured background leaves.
      {"blank row, pipe",
       {{1, 1, 'A', 0x07}, {1, 3, 'B', 0x07}},
       Rect(kPipe, 3),
       "|16|07A\r\n\r\nB\r\n"},
      {"blank row after blue, pipe",
       {{1, 1, 'A', 0x17}, {1, 3, 'B', 0x07}},
       Rect(kPipe, 3),
       "|17|07A|16\r\n|16\r\n|07B\r\n"},
      {"blank row after blue, ANSI",
       {{1, 1, 'A', 0x17}, {1, 3, 'B', 0x07}},
       Rect(kAnsi, 3),
       "^[[0;44mA^[[40m\r\n^[[40m\r\nB^[[0m\r\n"},
      {"blank row, ASCII",
       {{1, 1, 'A', 0x17}, {1, 3, 'B', 0x07}},
       Rect(kAscii, 3),
       "A\r\n\r\nB\r\n"},

      // A space on a coloured background ends a row; a blank one does not.
      {"space on blue at the end",
       {{1, 1, 'A', 0x07}, {2, 1, ' ', 0x10}, {3, 1, ' ', 0x0F}},
       Rect(kPipe, 1),
       "|16|07A|17 |16\r\n"},
      {"space on blue at the end, ANSI",
       {{1, 1, 'A', 0x07}, {2, 1, ' ', 0x10}, {3, 1, ' ', 0x0F}},
       Rect(kAnsi, 1),
       "^[[0mA^[[44m ^[[0m\r\n"},

      // A change to black in the first column is not written in pipe; elsewhere it is.
      {"to black in column 1, pipe",
       {{1, 1, 'A', 0x1F}, {1, 2, 'B', 0x0F}, {2, 2, 'C', 0x1F}, {3, 2, 'D', 0x0F}},
       Rect(kPipe, 2),
       "|17|15A|16\r\n|15B|17C|16D\r\n"},

      // Rows that reach column 80 wrap by themselves in ANSI.
      {"block 41..80 has no wrap",
       {{41, 1, 'A', 0x07}, {80, 1, 'B', 0x07}},
       Rect(kAnsi, 1, 41, 80),
       "^[[0mA                                      B^[[0m\r\n"},

      // The cursor movements at the end of an ANSI file.
      {"cursor up and left",
       {{20, 10, 'A', 0x07}},
       WithCursor(Rect(kAnsi, 10), 3, 5),
       "^[[0m\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n"
       "                   A^[[0m^[[5A^[[18D\r\n"},
      {"cursor right on the last row",
       {{20, 10, 'A', 0x07}},
       WithCursor(Rect(kAnsi, 10), 30, 10),
       "^[[0m\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n"
       "                   A^[[0m^[[9C\r\n"},
      {"cursor below the last row",
       {{1, 1, 'A', 0x07}},
       WithCursor(Rect(kAnsi, 1), 1, 2),
       "^[[0mA^[[0m\r\n"},
  };
  for (const FileCase& c : cases) {
    ImageBuffer image = ImageWith(c.cells);
    EXPECT_EQ(Encode(image, c.request), Bytes(c.expected)) << c.name;
  }
}

TEST(TextEncoder, CursorPlacedOnlyWithin24RowsAboveTheEnd) {
  struct Case {
    int lastRow, cursorY;
    bool placed;
  };
  const Case cases[] = {{26, 2, true}, {26, 1, false}, {10, 10, true}, {10, 11, false}};
  for (const Case& c : cases) {
    ImageBuffer image = ImageWith({{5, c.lastRow, 'A', 0x07}});
    TextEncoder encoder;
    const std::string file =
        Encode(image, WithCursor(Rect(kAnsi, c.lastRow), 1, c.cursorY), &encoder);
    EXPECT_EQ(encoder.CursorPlaced(), c.placed) << c.lastRow << " " << c.cursorY;
    EXPECT_EQ(file.ends_with(Bytes("A^[[0m\r\n")), !c.placed);
  }
  // Without MoveCursor nothing is placed.
  TextEncoder encoder;
  Encode(ImageWith({{1, 1, 'A', 0x07}}), Rect(kAnsi, 1), &encoder);
  EXPECT_FALSE(encoder.CursorPlaced());
}

// A full row resets the colours and writes a space that makes a terminal waiting in its
// last column wrap too, steps back onto it, and goes down a line and back up.
TEST(TextEncoder, FullAnsiRowEndsWithTheWrapSequence) {
  ImageBuffer image = ImageWith(FullRow(1, 0x07));
  image.At(1, 2) = Cell{'Z', 0x07};
  TextEncoder encoder;
  encoder.Start(image, Rect(kAnsi, 2));
  const std::string first = encoder.EncodeRow(1);
  EXPECT_EQ(first.size(), 80u + 13u);
  EXPECT_TRUE(first.ends_with(Bytes("C^[[0m ^[[D\r\n^[[A"))) << first;
  EXPECT_EQ(encoder.EncodeRow(2), Bytes("Z^[[0m\r\n"));

  // After the reset the reader is in light grey on black, without blink.
  for (uint8_t attr : {uint8_t{0x1E}, uint8_t{0x9E}}) {
    ImageBuffer coloured = ImageWith(FullRow(1, attr));
    coloured.At(1, 2) = Cell{'Z', attr};
    coloured.At(2, 2) = Cell{'Y', 0x07};
    TextEncoder e;
    e.Start(coloured, Rect(kAnsi, 2));
    EXPECT_TRUE(e.EncodeRow(1).ends_with(Bytes("C^[[0m ^[[D\r\n^[[A")));
    EXPECT_EQ(e.EncodeRow(2), Bytes(attr == 0x1E ? "^[[1;33;44mZ^[[0mY^[[0m\r\n"
                                                 : "^[[5;1;33;44mZ^[[0mY^[[0m\r\n"));
  }

  // The wrapped last row with the cursor movements: the end row is the one after it.
  TextEncoder last1;
  const std::string last =
      Encode(ImageWith(FullRow(1, 0x07)), WithCursor(Rect(kAnsi, 1), 5, 1), &last1);
  EXPECT_TRUE(last1.CursorPlaced());
  EXPECT_TRUE(last.ends_with(Bytes("^[[0m ^[[D\r\n^[[A^[[1A^[[4C"))) << last;
}

// A reader wraps by itself after column 80, or after the last column of a wider file: a row
// that reaches it there ends with the wrap sequence, any other with a line end.
TEST(TextEncoder, WrapSequenceWhereTheReaderWraps) {
  struct Case {
    int width, x1, x2, lastCol;
    bool wrapped;
  };
  const Case cases[] = {
      {80, 1, 80, 80, true},      {80, 1, 80, 79, false},    {80, 41, 80, 80, false},
      {160, 1, 160, 80, false},   {160, 1, 160, 160, true},  {160, 1, 80, 80, true},
      {160, 81, 160, 160, true},  {160, 41, 120, 120, true}, {160, 41, 150, 150, true},
      {160, 41, 150, 120, false}, {120, 1, 120, 120, true},  {40, 1, 40, 40, false},
  };
  for (const Case& c : cases) {
    const ImageBuffer image = ImageWith(
        {{c.x1, 1, 'A', 0x07}, {c.lastCol, 1, 'B', 0x07}, {c.x1, 2, 'Z', 0x07}}, c.width, 2);
    TextEncoder encoder;
    encoder.Start(image, Rect(kAnsi, 2, c.x1, c.x2));
    const std::string row = encoder.EncodeRow(1);
    EXPECT_TRUE(row.ends_with(c.wrapped ? Bytes("B^[[0m ^[[D\r\n^[[A") : "B\r\n"))
        << c.width << " wide, columns " << c.x1 << ".." << c.x2 << ", row to " << c.lastCol;
  }
}

// The movements are relative: they hold below row 200 and in a block anywhere in the image.
TEST(TextEncoder, CursorMovementsInALargeImage) {
  struct Case {
    const char* name;
    int width, height;
    std::vector<Put> cells;
    EncodeRequest request;
    const char* ending;
    bool placed;
  };
  const Case cases[] = {
      {"24 rows up",
       80,
       5000,
       {{20, 4961, 'A', 0x07}},
       WithCursor(Rect(kAnsi, 4961), 3, 4937),
       "A^[[0m^[[24A^[[18D\r\n",
       true},
      {"25 rows up",
       80,
       5000,
       {{20, 4961, 'A', 0x07}},
       WithCursor(Rect(kAnsi, 4961), 3, 4936),
       "A^[[0m\r\n",
       false},
      {"right of a wide row",
       160,
       300,
       {{150, 300, 'A', 0x07}},
       WithCursor(Rect(kAnsi, 300, 1, 160), 160, 300),
       "A^[[0m^[[9C\r\n",
       true},
      // The end of a wrapped row is the block's first column on the row below.
      {"wrapped row of a block",
       160,
       300,
       {{81, 300, 'A', 0x07}, {160, 300, 'B', 0x07}},
       WithCursor(Rect(kAnsi, 300, 81, 160), 85, 299),
       "B^[[0m ^[[D\r\n^[[A^[[2A^[[4C",
       true},
  };
  for (const Case& c : cases) {
    TextEncoder encoder;
    const std::string file = Encode(ImageWith(c.cells, c.width, c.height), c.request, &encoder);
    EXPECT_TRUE(file.ends_with(Bytes(c.ending))) << c.name << ": " << file.substr(file.size() - 30);
    EXPECT_EQ(encoder.CursorPlaced(), c.placed) << c.name;
  }
}

// Every row is written whole with its line end, however long its codes make it: here about
// 12 bytes a cell, each code switching bright, foreground and background.
TEST(TextEncoder, LongBlinkingRowIsWrittenWhole) {
  std::vector<Put> cells;
  for (int x = 1; x <= 80; ++x) cells.push_back({x, 1, 'X', x % 2 ? uint8_t{0x9E} : uint8_t{0xA5}});
  cells.push_back({1, 2, 'Y', 0x07});
  ImageBuffer image = ImageWith(cells);
  TextEncoder encoder;
  encoder.Start(image, Rect(kAnsi, 2));
  const std::string row = encoder.EncodeRow(1);
  EXPECT_EQ(row.size(), 4u + 12u * 40 + 10u * 39 + 80u + 8u + 5u);
  EXPECT_TRUE(row.starts_with(Bytes("^[[5mX^[[0;5;35;42mX^[[1;33;44mX"))) << row.substr(0, 40);
  EXPECT_TRUE(row.ends_with(Bytes("X^[[0m ^[[D\r\n^[[A")));
  EXPECT_EQ(std::count(row.begin(), row.end(), 'X'), 80);
}

// The tracked colours carry blink, so that leaving it writes the reset.
TEST(TextEncoder, LeavingBlinkWritesTheReset) {
  const FileCase cases[] = {
      {"steady after blinking",
       {{1, 1, 'A', 0x8E}, {2, 1, 'B', 0x0E}},
       Rect(kAnsi, 1),
       "^[[0;1;33m^[[5mA^[[0;1;33mB^[[0m\r\n"},
      {"blinking twice",
       {{1, 1, 'A', 0x8E}, {2, 1, 'B', 0x8E}},
       Rect(kAnsi, 1),
       "^[[0;1;33m^[[5mAB^[[0m\r\n"},
      // A space that leaves blink resets the reader to light grey.
      {"space leaves blink",
       {{1, 1, 'A', 0x9F}, {2, 1, ' ', 0x17}, {3, 1, 'B', 0x1F}},
       Rect(kAnsi, 1),
       "^[[0;1;44m^[[5mA^[[0;44m ^[[1mB^[[0m\r\n"},
      // At a row start such a space leaves the reader in black.
      {"row-start space leaves blink",
       {{1, 1, 'A', 0x9F}, {1, 2, ' ', 0x10}, {2, 2, 'B', 0x1F}},
       Rect(kAnsi, 2),
       "^[[0;1;44m^[[5mA^[[40m\r\n^[[0;30;44m ^[[1;37mB^[[0m\r\n"},
      {"row-start character leaves blink",
       {{1, 1, 'A', 0x9F}, {1, 2, 'B', 0x1F}},
       Rect(kAnsi, 2),
       "^[[0;1;44m^[[5mA^[[40m\r\n^[[0;1;44mB^[[0m\r\n"},
      // A blinking space only needs its blink.
      {"blinking space",
       {{1, 1, 'A', 0x07}, {2, 1, ' ', 0x87}, {3, 1, 'B', 0x07}},
       Rect(kAnsi, 1),
       "^[[0mA^[[5m ^[[0mB^[[0m\r\n"},
  };
  for (const FileCase& c : cases)
    EXPECT_EQ(Encode(ImageWith(c.cells), c.request), Bytes(c.expected)) << c.name;
}

}  // namespace
}  // namespace vantorel

namespace vantorel {
namespace {

// Terminals drop a NUL byte: a cell holding character 0 is written as the space it shows,
// with its background, and trailing ones end the row like spaces.
TEST(TextEncoder, CharacterZeroIsWrittenAsASpace) {
  struct Case {
    FileFormat format;
    const char* expected;
  };
  const Case cases[] = {
      {kPipe, "|16|07A|17 |16B\r\n"},
      {kAnsi, "^[[0mA^[[44m ^[[40mB^[[0m\r\n"},
      {kAscii, "A B\r\n"},
  };
  const ImageBuffer image =
      ImageWith({{1, 1, 'A', 0x07}, {2, 1, '\0', 0x1F}, {3, 1, 'B', 0x07}, {4, 1, '\0', 0x07}});
  for (const Case& c : cases) {
    const EncodeRequest request{c.format, 1, 1, 80, 1};
    const std::string file = Encode(image, request);
    EXPECT_EQ(file, Bytes(c.expected)) << InfoOf(c.format).Name;
    EXPECT_EQ(file.find('\0'), std::string::npos);
  }
}

}  // namespace
}  // namespace vantorel
