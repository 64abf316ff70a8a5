#include "pc/pasted_text.h"

#include <gtest/gtest.h>

namespace vantorel {
namespace {

constexpr uint16_t kBreak = PastedText::kLineBreak;

TEST(ReadPastedText, GlyphsLineBreaksAndWhatHasNoGlyph) {
  const struct {
    std::string utf8;
    std::vector<uint16_t> chars;
    int unknown;
  } cases[] = {
      {"Hi", {'H', 'i'}, 0},
      {"\xE2\x96\x88\xE2\x96\x91\xE2\x99\xA5", {0xDB, 0xB0, 0x03}, 0},  // block, shade, heart
      {"a\rb\nc\r\nd\n\re", {'a', kBreak, 'b', kBreak, 'c', kBreak, 'd', kBreak, kBreak, 'e'}, 0},
      {"a\tb\x1B[1m\x7F\xC2\x9Bz", {'a', 'b', '[', '1', 'm', 'z'}, 0},  // controls left out
      {"\xE2\x82\xAC\xF0\x9F\x8E\xA8", {'?', '?'}, 2},  // euro sign, emoji: no glyph
      {"\xFF\xC3", {'?', '?'}, 2},                      // no UTF-8
      {"\xE2\x95\x9A\xE2\x97\x99", {0xC8, 0x0A}, 0},    // the glyph of 0x0A is no line break
  };
  for (const auto& c : cases) {
    const PastedText pasted = ReadPastedText(c.utf8);
    EXPECT_EQ(pasted.Chars, c.chars) << c.utf8;
    EXPECT_EQ(pasted.Unknown, c.unknown) << c.utf8;
  }
}

}  // namespace
}  // namespace vantorel
