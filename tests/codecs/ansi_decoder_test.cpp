#include "codecs/ansi_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "codecs/codec_cells.h"

namespace vantorel::testing {
namespace {

constexpr uint8_t kBlank = 0x1F;

// "^[" stands for ESC.
std::string Bytes(std::string text) {
  for (size_t at; (at = text.find("^[")) != std::string::npos;) text.replace(at, 2, "\x1b");
  return text;
}

ImageBuffer Decode(std::string_view bytes, uint8_t blank = kBlank) {
  ImageBuffer image = BlankImage(blank);
  DecodeAnsiFile(image, bytes, blank);
  return image;
}

std::string Lines(int count) {
  std::string text;
  for (int i = 1; i <= count; ++i) text += "L" + std::to_string(i) + "\r\n";
  return text;
}

struct Case {
  const char* name;
  std::string bytes;  // with "^[" for ESC
  std::vector<Run> expected;
};

void Check(const std::vector<Case>& cases) {
  for (const Case& c : cases)
    EXPECT_TRUE(SameImage(Decode(Bytes(c.bytes)), ImageOf(kBlank, c.expected))) << c.name;
}

TEST(AnsiDecoder, SetAttributes) {
  Check({
      {"starts in the blank's colours", "A", {{1, 1, "A", kBlank}}},
      {"reset is light grey, not the blank", "^[[0mA^[[mB", {{1, 1, "AB", 0x07}}},
      {"bright, colours", "^[[0;1;33;44mA", {{1, 1, "A", 0x1E}}},
      {"foreground keeps bright", "^[[1;31m^[[32mA", {{1, 1, "A", 0x1A}}},
      {"background", "^[[0;46mA^[[40mB", {{1, 1, "A", 0x37}, {2, 1, "B", 0x07}}},
      {"reverse loses bright", "^[[0;1;34;42m^[[7mA", {{1, 1, "A", 0x12}}},
      {"trailing ; adds no reset", "^[[0;31m^[[1;mA", {{1, 1, "A", 0x0C}}},
      {"empty parameter is a reset", "^[[1;31m^[[;32mA", {{1, 1, "A", 0x02}}},
      {"other values change nothing", "^[[0;31m^[[2;3;4;99mA", {{1, 1, "A", 0x04}}},
      {"blink is bit 7 and stays", "^[[5;31mA", {{1, 1, "A", 0x9C}}},
      {"25 ends blink", "^[[5;31m^[[25mA", {{1, 1, "A", 0x1C}}},
  });
  EXPECT_EQ(ApplyAnsiAttribute(0x04, 5), 0x84);
  EXPECT_EQ(ApplyAnsiAttribute(0x84, 25), 0x04);
  EXPECT_EQ(ApplyAnsiAttribute(0x9C, 7), 0xC1);
}

// The newer colour codes, rounded to the PC's 16 where they name other colours.
TEST(AnsiDecoder, BrightAnd256ColourAndTrueColourCodes) {
  struct ColourCase {
    const char* name;
    const char* bytes;
    uint8_t attr;
    int rounded;  // characters placed in a rounded colour
  };
  const ColourCase cases[] = {
      {"90-97 bright foregrounds", "^[[0;91mA", 0x0C, 0},
      {"100-107 bright backgrounds are bit 7", "^[[0;104mA", 0x97, 0},
      {"38;5 0-7 in ANSI order", "^[[0;38;5;4mA", 0x01, 0},
      {"38;5 8-15 bright", "^[[0;38;5;9mA", 0x0C, 0},
      {"48;5 8-15 bright backgrounds", "^[[0;48;5;12mA", 0x97, 0},
      {"38;5 cube entry rounded", "^[[0;38;5;196mA", 0x04, 1},  // FF0000 nearest AA0000
      {"38;5 grey ramp rounded", "^[[0;38;5;238mA", 0x08, 1},
      {"38;2 exact VGA colour", "^[[0;38;2;170;85;0mA", 0x06, 0},
      {"38;2 rounded", "^[[0;38;2;250;250;240mA", 0x0F, 1},
      {"48;2 rounded to one of 8 outside iCE", "^[[0;48;2;200;20;20mA", 0x47, 1},
      {"colon form", "^[[0;38:2:255:255:85mA", 0x0E, 0},
      {"colon form with a colour space", "^[[0;38:2::0:0:170mA", 0x01, 0},
      {"colon form 256", "^[[0;38:5:2mA", 0x02, 0},
      {"codes after the colour still apply", "^[[0;38;5;1;44mA", 0x14, 0},
      {"a missing number is ignored", "^[[0;31m^[[38;5mA", 0x04, 0},
      {"a missing RGB number is ignored", "^[[0;31m^[[38;2;1;2mA", 0x04, 0},
      {"a number over 255 is ignored", "^[[0;31m^[[38;5;300mA", 0x04, 0},
      {"an exact code ends the rounding", "^[[0;38;5;196mA^[[31mB", 0x04, 1},
      {"a dark extended background keeps blink", "^[[0;5;48;2;0;0;170mA", 0x97, 0},
      {"and so does a dark 256-colour one", "^[[0;5;48;5;4mA", 0x97, 0},
  };
  for (const ColourCase& c : cases) {
    ImageBuffer image = BlankImage(kBlank);
    const DecodedRows rows = DecodeAnsiFile(image, Bytes(c.bytes), kBlank);
    const int x = std::string_view(c.bytes).find('B') != std::string_view::npos ? 2 : 1;
    EXPECT_EQ(image.At(x, 1).Attr, c.attr) << c.name;
    EXPECT_EQ(rows.rounded, c.rounded) << c.name;
  }
}

// Without a SAUCE record, ESC[?33h / ESC[?33l and the bright backgrounds set the iCE mode;
// a record's flag always wins.
TEST(AnsiDecoder, TheIceModeOfAFileWithoutARecord) {
  struct IceCase {
    const char* name;
    const char* bytes;
    bool before;
    bool after;
  };
  const IceCase cases[] = {
      {"?33h turns it on", "^[[?33hA", false, true},
      {"?33l turns it off", "^[[?33lA", true, false},
      {"the last switch wins", "^[[?33h^[[?33lA", false, false},
      {"a bright background turns it on", "^[[104mA", false, true},
      {"?33l over a bright background", "^[[104mA^[[?33l", false, false},
      {"blink alone keeps the mode", "^[[5mA", false, false},
      {"nothing keeps it", "A", true, true},
      {"other private modes change nothing", "^[[?7hA", false, false},
  };
  for (const IceCase& c : cases) {
    ImageBuffer image = BlankImage(kBlank);
    image.SetIce(c.before);
    DecodeAnsiFile(image, Bytes(c.bytes), kBlank);
    EXPECT_EQ(image.Ice(), c.after) << c.name;
  }
  ImageBuffer recorded = BlankImage(kBlank);
  recorded.SetSauce(SauceRecord{});
  DecodeAnsiFile(recorded, Bytes("^[[?33h^[[104mA"), kBlank);
  EXPECT_FALSE(recorded.Ice());
}

// In iCE mode SGR 5 is a bright background and stays; reverse video keeps it.
TEST(AnsiDecoder, AnIceImageKeepsBit7) {
  ImageBuffer image = BlankImage(kBlank);
  image.SetIce(true);
  DecodeAnsiFile(image, Bytes("^[[5;31;44mA^[[7mB^[[0mC^[[5m^[[KD"), kBlank);
  EXPECT_EQ(image.At(1, 1), (Cell{'A', 0x9C}));
  EXPECT_EQ(image.At(2, 1), (Cell{'B', 0xC1}));
  EXPECT_EQ(image.At(3, 1), (Cell{'C', 0x07}));
  EXPECT_EQ(image.At(4, 1), (Cell{'D', 0x87}));
  EXPECT_EQ(image.At(5, 1), (Cell{' ', kBlank}));
}

TEST(AnsiDecoder, TextAndLineEnds) {
  const std::string eighty(80, 'x');
  Check({
      {"80 characters and a line end leave an empty row",
       eighty + "\r\nB",
       {{1, 1, eighty, kBlank}, {1, 3, "B", kBlank}}},
      {"the wrap sequence cancels it",
       eighty + "\r\n^[[AB",
       {{1, 1, eighty, kBlank}, {1, 2, "B", kBlank}}},
      {"LF-only line ends", "A\nB", {{1, 1, "A", kBlank}, {1, 2, "B", kBlank}}},
      {"byte 26 ends the file",
       "A\x1a"
       "B",
       {{1, 1, "A", kBlank}}},
      {"a sequence continues over a line end", "^[[3\r\n1mA", {{1, 2, "A", 0x1C}}},
      {"tab stops", "A\tB\tC", {{1, 1, "A", kBlank}, {8, 1, "B", kBlank}, {16, 1, "C", kBlank}}},
      // A tab past column 80 sends the next character to the next row.
      {"tab at column 80", "^[[1;80HA^[[1;80H\tB", {{80, 1, "A", kBlank}, {1, 2, "B", kBlank}}},
      {"tab at column 79", "^[[1;79H\tB", {{80, 1, "B", kBlank}}},
      {"form feed clears",
       "A\r\nB\x0c"
       "C",
       {{1, 1, "C", kBlank}}},
      {"control bytes are put",
       std::string("\x01\x00\x7f", 3),
       {{1, 1, std::string("\x01\x00\x7f", 3), kBlank}}},
  });
}

TEST(AnsiDecoder, EscapesThatAreNoCommand) {
  Check({
      {"ESC swallows the next character", "^[XA", {{1, 1, "A", kBlank}}},
      {"unknown final", "^[[5zA", {{1, 1, "A", kBlank}}},
      // Private-mode sequences are ignored whole.
      {"private modes", "^[[?7h^[[?33h^[[=5h^[[>1m^[[<0mA", {{1, 1, "A", kBlank}}},
      {"ESC inside a sequence ends it", "^[[1^[[31mA", {{1, 1, "[31mA", kBlank}}},
  });
}

TEST(AnsiDecoder, CursorCommands) {
  Check({
      {"position",
       "^[[3;5HA^[[2;2fB^[[HC",
       {{5, 3, "A", kBlank}, {2, 2, "B", kBlank}, {1, 1, "C", kBlank}}},
      {"position out of the window", "^[[26;1HA^[[1;81HB", {{1, 1, "AB", kBlank}}},
      {"up, down, right, left",
       "^[[5BA^[[2AB^[[10CC^[[3DD",
       {{1, 6, "A", kBlank}, {2, 4, "B", kBlank}, {13, 4, "C", kBlank}, {11, 4, "D", kBlank}}},
      {"up stops at the window", "\r\n\r\n^[[9AA", {{1, 1, "A", kBlank}}},
      {"down stops at the window", "^[[99BA", {{1, 25, "A", kBlank}}},
      {"right stops at 80", "^[[99CA", {{80, 1, "A", kBlank}}},
      {"left stops at 1", "^[[5C^[[99DB", {{1, 1, "B", kBlank}}},
      {"large counts are clamped", "^[[999999999999CA", {{80, 1, "A", kBlank}}},
      {"save and restore", "A^[[s\r\n\r\nB^[[uC", {{1, 1, "AC", kBlank}, {1, 3, "B", kBlank}}},
      {"clear screen keeps the colours", "^[[31mA^[[2JB", {{1, 1, "B", 0x1C}}},
      {"clear to end of line", "ABCDE^[[3D^[[K", {{1, 1, "AB", kBlank}}},
  });
}

// A row that reached the last column may end with ESC[0m, a space and ESC[D: the ESC[D right
// after the space puts back the cell it was written over. Any other space stays.
TEST(AnsiDecoder, TheSpaceOfAFullRowsEnd) {
  const std::string full(80, 'F');
  const std::vector<vantorel::testing::Run> fullRow = {{1, 1, full, kBlank}};
  const auto with = [&](std::vector<vantorel::testing::Run> runs) {
    runs.insert(runs.begin(), fullRow.begin(), fullRow.end());
    return runs;
  };
  Check({
      {"taken back", full + "^[[0m ^[[D\r\n^[[A", with({})},
      {"taken back over a character", "^[[2;1HX^[[H" + full + "^[[0m ^[[D",
       with({{1, 2, "X", kBlank}})},
      {"taken back over a row that lines moved there", "X^[[H^[[L^[[H" + full + "^[[0m ^[[D",
       with({{1, 2, "X", kBlank}})},
      {"taken back over a cleared row", "^[[2;1HX^[[2J" + full + "^[[0m ^[[D", with({})},
      {"overwritten by the next row", full + "^[[0m ^[[D\r\n^[[AZ", with({{1, 2, "Z", 0x07}})},
      {"not after a line end", "A\r\n^[[0m ^[[D", {{1, 1, "A", kBlank}, {1, 2, " ", 0x07}}},
      {"not two spaces", full + "^[[0m  ^[[2D", with({{1, 2, "  ", 0x07}})},
      {"not without the step back", full + "^[[0m \r\n", with({{1, 2, " ", 0x07}})},
      {"not after another command", full + "^[[0m ^[[K^[[D", with({{1, 2, " ", 0x07}})},
  });
  // Below the last row it is no content that was cut, and it adds no row.
  ImageBuffer image = BlankImage(kBlank);
  EXPECT_EQ(DecodeAnsiFile(image, Bytes(Lines(199) + full + "^[[0m ^[[D\r\n^[[A"), kBlank),
            (DecodedRows{200, false}));
  ImageBuffer tall = BlankImage(kBlank, 80, 1000);
  EXPECT_EQ(DecodeAnsiFile(tall, Bytes(Lines(199) + full + "^[[0m ^[[D\r\n^[[A"), kBlank),
            (DecodedRows{200, false}));
}

TEST(AnsiDecoder, InsertAndDeleteLines) {
  Check({
      {"insert",
       "A\r\nB\r\nC^[[2;1H^[[2L",
       {{1, 1, "A", kBlank}, {1, 4, "B", kBlank}, {1, 5, "C", kBlank}}},
      {"delete", "A\r\nB\r\nC\r\nD^[[2;1H^[[2M", {{1, 1, "A", kBlank}, {1, 2, "D", kBlank}}},
      // Rows that were cleared or pushed out hold nothing of before when written again.
      {"a cleared row written again", "ABCDEFGH^[[2J^[[3CX", {{4, 1, "X", kBlank}}},
      {"a deleted row's place written again",
       "ABCD\r\nEF^[[1;1H^[[M^[[2;3HX^[[1;2H^[[K",
       {{1, 1, "E", kBlank}, {3, 2, "X", kBlank}}},
  });
  // At row 200 both only blank that row; rows 201 and beyond change nothing.
  const std::string lastRows = Lines(199) + "Z^[[L";
  EXPECT_EQ(Decode(Bytes(lastRows)).At(1, 200).Char, ' ');
  EXPECT_EQ(Decode(Bytes(Lines(200) + "^[[L^[[M^[[K")).At(1, 200).Char, 'L');
  // Inserting at the top pushes everything down and loses row 200.
  const ImageBuffer pushed = Decode(Bytes(Lines(200) + "^[[u^[[999L"));
  EXPECT_TRUE(SameImage(pushed, BlankImage(kBlank)));
}

// The cursor commands refer to the 25 rows that end at the highest row reached.
TEST(AnsiDecoder, Window) {
  const ImageBuffer sixty = Decode(Bytes(Lines(59) + "^[[1;1HX"));
  EXPECT_EQ(sixty.At(1, 36).Char, 'X');
  const ImageBuffer up = Decode(Bytes(Lines(59) + "^[[99AX"));
  EXPECT_EQ(up.At(1, 36).Char, 'X');
  // Above the window, cursor up jumps into it.
  const ImageBuffer above = Decode(Bytes(Lines(59) + "^[[u^[[AX"));
  EXPECT_EQ(above.At(1, 35).Char, 'L');
  EXPECT_EQ(above.At(1, 36).Char, 'X');
}

TEST(AnsiDecoder, StopsOnlyWhenACharacterFallsBelowRow200) {
  // 250 lines: rows 1..200.
  const ImageBuffer many = Decode(Lines(250));
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&many.At(1, 200)), 8), std::string("L\x1f"
                                                                                         "2\x1f"
                                                                                         "0\x1f"
                                                                                         "0\x1f",
                                                                                         8));
  // A full row 200, as the encoder writes it, survives the wrap sequence after it.
  const std::string full(80, 'z');
  const ImageBuffer last = Decode(Bytes(Lines(199) + full + "\r\n^[[A"));
  EXPECT_EQ(last.At(80, 200).Char, 'z');
  // Below row 200 a clear brings the cursor back.
  const ImageBuffer back = Decode(Bytes(Lines(200) + "\r\n\r\n^[[2JA"));
  EXPECT_TRUE(SameImage(back, ImageOf(kBlank, {{1, 1, "A", kBlank}})));
  // But a character placed there ends the reading.
  const ImageBuffer ended = Decode(Bytes(Lines(200) + "X^[[2JA"));
  EXPECT_EQ(ended.At(1, 1).Char, 'L');
}

// Fed one byte at a time, the decoder gives what it gives for the whole text; malformed
// input is followed by text that still comes through.
TEST(AnsiDecoder, PiecesAndMalformedInput) {
  const std::string text =
      Bytes("^[[1;3^[[\r\n^[^[[?;;;m^[[" + std::string(300, '9') + "mA^[[31mB\r\n\t\tC^[[");
  ImageBuffer whole = Decode(text);
  ImageBuffer pieces = BlankImage(kBlank);
  AnsiDecoder decoder(pieces, kBlank);
  for (char c : text) decoder.Feed(std::string_view(&c, 1));
  decoder.Finish();
  EXPECT_TRUE(SameImage(pieces, whole));
  // The ESC that ends the first sequence is dropped with it, so "[" is text.
  EXPECT_TRUE(SameImage(whole, ImageOf(kBlank, {{1, 1, "[", kBlank},
                                                {1, 2, "[?;;;m", kBlank},
                                                {7, 2, "A", kBlank},
                                                {8, 2, "B", 0x1C},
                                                {16, 3, "C", 0x1C}})));
}

struct Decoded {
  ImageBuffer image;
  DecodedRows rows;
};

// Decoded into a blank image of that size, with rows `columns` wide.
Decoded DecodeInto(const std::string& text, int width, int height, int columns = 0) {
  Decoded d{BlankImage(kBlank, width, height), {}};
  d.rows = DecodeAnsiFile(d.image, Bytes(text), kBlank, columns);
  return d;
}

// The runs of Lines(250) after lines `at`.. moved by `shift` rows, down (the rows they
// leave blank) or up (over the lines before them, which are lost).
std::vector<Run> MovedLines(int at, int shift) {
  std::vector<Run> runs;
  for (int line = 1; line <= 250; ++line) {
    const int y = line < at ? line : line + shift;
    if (y >= at || line < at) runs.push_back({1, y, "L" + std::to_string(line), kBlank});
  }
  return runs;
}

struct TallCase {
  const char* name;
  std::string text;
  DecodedRows rows;
  std::vector<Run> expected;
};

// In a taller image the rows go on; the rows that clears and line moves touch are those
// that can hold anything, wherever they are.
TEST(AnsiDecoder, RowsGoAsFarAsTheImageAndTheLastOneWithContentIsKnown) {
  // The cursor to the window's top row, 227, and 2 lines inserted or deleted there.
  const TallCase cases[] = {
      {"every line", Lines(250), {250, false}, MovedLines(1, 0)},
      {"line ends and moves after it add no row",
       Lines(250) + "\r\n^[[5B",
       {250, false},
       MovedLines(1, 0)},
      {"rows pushed down by inserted lines count",
       Lines(250) + "^[[1;1H^[[2L",
       {252, false},
       MovedLines(227, 2)},
      {"deleted lines leave blank rows that count",
       Lines(250) + "^[[1;1H^[[2M",
       {250, false},
       MovedLines(227, -2)},
  };
  for (const TallCase& c : cases) {
    const Decoded d = DecodeInto(c.text, 80, 300);
    EXPECT_EQ(d.rows, c.rows) << c.name;
    EXPECT_TRUE(SameImage(d.image, ImageOf(kBlank, c.expected, 80, 300))) << c.name;
  }
  // A clear blanks every row reached, which still count.
  const Decoded cleared = DecodeInto(Lines(250) +
                                         "^[[2JA\x0c"
                                         "B",
                                     80, 300);
  EXPECT_EQ(cleared.rows, (DecodedRows{250, false}));
  EXPECT_TRUE(SameImage(cleared.image, ImageOf(kBlank, {{1, 1, "B", kBlank}}, 80, 300)));
  // A character below the last row ends the reading and is reported; line ends are not.
  EXPECT_EQ(DecodeInto(Lines(300) + "X", 80, 300).rows, (DecodedRows{300, true}));
  EXPECT_EQ(DecodeInto(Lines(300) + "\r\n^[[B", 80, 300).rows, (DecodedRows{300, false}));
  EXPECT_EQ(DecodeInto("", 80, 300).rows, (DecodedRows{0, false}));
}

struct WidthCase {
  const char* name;
  std::string text;
  int columns;
  std::vector<Run> expected;
};

// The file's rows can be wider than the image (what passes its width is dropped) or
// narrower; the cursor commands take the file's width.
TEST(AnsiDecoder, RowsOfTheFilesWidth) {
  const std::string x80(80, 'x');
  const WidthCase cases[] = {
      {"wider rows wrap at their width",
       std::string(100, 'x') + "AB",
       100,
       {{1, 1, x80, kBlank}, {1, 2, "AB", kBlank}}},
      {"position and right reach it",
       "^[[1;99HDEF^[[200CGH^[[1;101HI",
       100,
       {{1, 2, "F", kBlank}, {1, 3, "HI", kBlank}}},
      {"narrower rows",
       x80,
       44,
       {{1, 1, x80.substr(0, 44), kBlank}, {1, 2, x80.substr(44), kBlank}}},
      {"the image's width by default", x80 + "y", 0, {{1, 1, x80, kBlank}, {1, 2, "y", kBlank}}},
  };
  for (const WidthCase& c : cases) {
    const Decoded d = DecodeInto(c.text, 80, 200, c.columns);
    EXPECT_TRUE(SameImage(d.image, ImageOf(kBlank, c.expected))) << c.name;
  }
  // An image wider than 80 columns takes them all.
  const Decoded wide = DecodeInto(std::string(161, 'w') + "^[[1;150HV", 160, 200);
  const std::string row = std::string(149, 'w') + "V" + std::string(10, 'w');
  EXPECT_TRUE(
      SameImage(wide.image, ImageOf(kBlank, {{1, 1, row, kBlank}, {1, 2, "w", kBlank}}, 160, 200)));
}

}  // namespace
}  // namespace vantorel::testing
