#include "pc/cp437.h"

#include <gtest/gtest.h>

#include <set>

namespace vantorel {
namespace {

TEST(Cp437, EveryByteRoundTripsThroughItsGlyph) {
  std::set<char32_t> glyphs;
  for (int byte = 1; byte < 256; ++byte) {
    char32_t glyph = Cp437Glyph(static_cast<uint8_t>(byte));
    glyphs.insert(glyph);
    EXPECT_EQ(Cp437FromUnicode(glyph), byte) << byte;
  }
  EXPECT_EQ(glyphs.size(), 255u);  // no two bytes share a glyph
}

TEST(Cp437, GlyphsOfTheControlRangeAndTheNullByte) {
  EXPECT_EQ(Cp437Glyph(0x00), U' ');
  EXPECT_EQ(Cp437FromUnicode(U' '), 0x20);
  EXPECT_EQ(Cp437Glyph(0x01), U'\u263A');
  EXPECT_EQ(Cp437Glyph(0x1F), U'\u25BC');
  EXPECT_EQ(Cp437Glyph(0x7F), U'\u2302');
  EXPECT_EQ(Cp437Glyph(0xB0), U'\u2591');
  EXPECT_EQ(Cp437Glyph(0xFF), U'\u00A0');
  EXPECT_EQ(Cp437FromUnicode(U'\u20AC'), std::nullopt);
  EXPECT_EQ(Cp437FromUnicode(0x0A), std::nullopt);
}

TEST(Cp437, Utf8Encoding) {
  std::string out;
  for (char32_t code : {U'A', U'\u00E9', U'\u2591', U'\U0001F600'}) AppendUtf8(out, code);
  EXPECT_EQ(out, "A\xc3\xa9\xe2\x96\x91\xf0\x9f\x98\x80");
}

}  // namespace
}  // namespace vantorel
