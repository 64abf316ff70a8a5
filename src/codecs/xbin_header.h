#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vantorel {

// The layout of an XBin file: an 11-byte header ("XBIN", 26, width and height as 16-bit
// little-endian numbers, the font's pixel rows, the flags), then the palette (16 x 3 bytes of
// 0..63) and the font (256 or 512 glyphs of font-height bytes) when the flags say so, then the
// cells, character then attribute, row after row.
namespace xbin {

inline constexpr std::string_view kMagic = "XBIN\x1a";
inline constexpr size_t kHeaderSize = 11;
inline constexpr size_t kPaletteSize = 48;
inline constexpr uint8_t kDefaultFontHeight = 16;

inline constexpr uint8_t kPaletteFlag = 0x01;
inline constexpr uint8_t kFontFlag = 0x02;
inline constexpr uint8_t kCompressedFlag = 0x04;
inline constexpr uint8_t kNonBlinkFlag = 0x08;  // iCE colours
inline constexpr uint8_t kWideFontFlag = 0x10;  // 512 characters

// Compressed cells come in runs: a byte whose top two bits are the run's kind and whose low
// six are its length less one, then the run's bytes.
inline constexpr int kMaxRun = 64;
enum class RunKind : uint8_t {
  Plain = 0,     // each cell's character and attribute
  SameChar = 1,  // one character, then each cell's attribute
  SameAttr = 2,  // one attribute, then each cell's character
  SameCell = 3,  // one character and one attribute for every cell
};

}  // namespace xbin

}  // namespace vantorel
