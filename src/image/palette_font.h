#pragma once
#include <array>
#include <cstdint>
#include <vector>

namespace vantorel {

// A palette of the picture's own, as an XBin file carries it: red, green and blue of each of
// the 16 colours, 0..63 each (the range of the VGA's colour registers).
struct ImagePalette {
  std::array<std::array<uint8_t, 3>, 16> Colours{};

  // Colour 0..15 as 0xRRGGBB, each channel scaled from 0..63 to 0..255.
  uint32_t Rgb(int colour) const {
    uint32_t rgb = 0;
    for (uint8_t level : Colours[static_cast<size_t>(colour & 15)])
      rgb = rgb << 8 | static_cast<uint32_t>((level << 2) | (level >> 4));
    return rgb;
  }
  bool operator==(const ImagePalette&) const = default;
};

// A font of the picture's own: Chars (256 or 512) glyphs of Height (1..32) pixel rows, one
// byte a row, the leftmost pixel the high bit. With 512 characters bit 3 of a cell's
// foreground picks the second 256, so that its foregrounds are 0..7.
struct ImageFont {
  static constexpr int kMaxHeight = 32;
  int Height = 16;
  int Chars = 256;
  std::vector<uint8_t> Rows;  // Chars * Height bytes, glyph after glyph

  bool operator==(const ImageFont&) const = default;
};

}  // namespace vantorel
