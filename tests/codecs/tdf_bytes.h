#pragma once
// TDF font files made for the tests.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace vantorel::testing {

inline const std::string kTdfSignature = "\x13TheDraw FONTS file\x1A";

// A glyph: its declared size and its data bytes after them, 0x0D between the rows and the
// closing 0x00 included.
struct MadeGlyph {
  int width, height;
  std::string data;
};

// One font: header, offsets and glyph data, the glyphs keyed by their character.
inline std::string TdfFontBytes(const std::string& name, uint8_t type, uint8_t spacing,
                                const std::map<char, MadeGlyph>& glyphs) {
  std::string data;
  std::vector<int> offsets(94, 0xFFFF);
  for (const auto& [ch, glyph] : glyphs) {
    offsets[ch - '!'] = static_cast<int>(data.size());
    data += static_cast<char>(glyph.width);
    data += static_cast<char>(glyph.height);
    data += glyph.data;
  }
  std::string font("\x55\xAA\x00\xFF", 4);
  font += static_cast<char>(name.size());
  font += (name + std::string(12, '\0')).substr(0, 12);
  font += std::string(4, '\0');
  font += static_cast<char>(type);
  font += static_cast<char>(spacing);
  font += static_cast<char>(data.size() & 0xFF);
  font += static_cast<char>(data.size() >> 8);
  for (int offset : offsets) {
    font += static_cast<char>(offset & 0xFF);
    font += static_cast<char>(offset >> 8);
  }
  return font + data;
}

inline std::string TdfFileBytes(const std::vector<std::string>& fonts) {
  std::string file = kTdfSignature;
  for (const std::string& font : fonts) file += font;
  return file;
}

}  // namespace vantorel::testing
