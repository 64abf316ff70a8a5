#include "codecs/tdf_text.h"

#include <gtest/gtest.h>

#include "codecs/tdf_bytes.h"

namespace vantorel::testing {
namespace {

using namespace std::string_literals;

// The joins of '+' pieces: anything with two directions or more is drawn as 'a' + joins.
BoxCharsByJoins LetterBoxes() {
  BoxCharsByJoins boxes{};
  for (size_t joins = 0; joins < boxes.size(); ++joins)
    boxes[joins] = static_cast<uint8_t>('a' + joins);
  return boxes;
}

TdfFont FontOf(const std::string& font) {
  TdfFile read = ReadTdfFile(TdfFileBytes({font}));
  EXPECT_EQ(read.Error, "");
  return read.Fonts.at(0);
}

// The drawing's characters row by row, '.' for a cell no glyph covers.
std::vector<std::string> Picture(const TextDrawing& d) {
  std::vector<std::string> rows;
  for (int y = 0; y < d.Height; ++y) {
    std::string row;
    for (int x = 0; x < d.Width; ++x)
      row += d.IsDrawn(x, y) ? static_cast<char>(d.At(x, y).Char) : '.';
    rows.push_back(row);
  }
  return rows;
}

TEST(DrawTdfText, GlyphsWithTheSpacingBetweenThemAndMissingCharactersCounted) {
  const TdfFont font = FontOf(TdfFontBytes("Colours", 2, 1,
                                           {{'A',
                                             {2, 2,
                                              "A\x1B"
                                              "B\x2C\rC\x3D\0"s}},
                                            {'n', {3, 1, "n\x07n\x07n\x07\0"s}}}));
  const TextDrawing d = DrawTdfText(font, "A?n A", 0x0F, LetterBoxes());
  EXPECT_EQ(Picture(d), (std::vector<std::string>{"AB.nnn.....AB", "C..........C."}));
  EXPECT_EQ(d.Missing, 1);
  EXPECT_EQ(d.At(1, 0), (Cell{'B', 0x2C}));  // a colour font's own colours
  EXPECT_EQ(DrawTdfText(font, "", 0x0F, LetterBoxes()).Width, 0);
}

TEST(DrawTdfText, ASpaceIsAsWideAsNOrHalfTheWidestGlyph) {
  const TdfFont withN =
      FontOf(TdfFontBytes("N", 1, 0, {{'n', {4, 1, "nnnn\0"s}}, {'W', {9, 1, "W\0"s}}}));
  const TdfFont withoutN =
      FontOf(TdfFontBytes("W", 1, 0, {{'W', {9, 1, "W\0"s}}, {'i', {1, 1, "i\0"s}}}));
  EXPECT_EQ(SpaceWidth(withN), 4);
  EXPECT_EQ(SpaceWidth(withoutN), 4);
  EXPECT_EQ(DrawTdfText(withoutN, "i i", 0x07, LetterBoxes()).Width, 6);
}

TEST(DrawTdfText, BlockAndOutlineFontsTakeTheCurrentColourAndTheBoxes) {
  const TdfFont block = FontOf(TdfFontBytes("B", 1, 0, {{'x', {1, 1, "\xDB\0"s}}}));
  EXPECT_EQ(DrawTdfText(block, "x", 0x1E, LetterBoxes()).At(0, 0), (Cell{0xDB, 0x1E}));
  const TdfFont outline = FontOf(TdfFontBytes("O", 0, 0, {{'o', {6, 3, "EAF@Q#\rCNM\rIBJKL\0"s}}}));
  const TextDrawing d = DrawTdfText(outline, "o", 0x0A, LetterBoxes());
  // ┌ ─ ┐ are joins 6, 5, 3; │ ├ ┤ 10, 14, 11; └ ─ ┘ 12, 5, 9.
  EXPECT_EQ(Picture(d), (std::vector<std::string>{"gfd  #", "kol...", "mfjmj."}));
  EXPECT_EQ(d.At(0, 0).Attr, 0x0A);
}

}  // namespace
}  // namespace vantorel::testing
