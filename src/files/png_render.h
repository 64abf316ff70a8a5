#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "image/image_buffer.h"

namespace vantorel {

// How a picture is drawn: a font of libansilove, by its renderer's name ("80x25", "80x50",
// "cp850", "terminus", "topaz+" ...), and 8 or 9 pixel columns a character.
struct PngStyle {
  std::string Font = "80x25";
  int Bits = 8;
};

// The font names PngStyle takes, comma-separated.
std::string PngFontNames();
bool IsPngFont(std::string_view name);

struct PngResult {
  std::string Bytes;  // the PNG file, when it could be drawn
  std::string Error;  // why not, otherwise
};

// The image as libansilove draws it: every column, the rows down to the last one holding a
// non-blank cell, bit 7 a bright background when the image is in iCE mode. So the picture
// shows the cells the editor holds, not another reader's idea of a file. The cells go through
// the library's ANSI path, which draws only the cells in use; an image holding a byte that
// path reads as a control goes through its Binary path. "PNG export needs libansilove ..."
// when the library is not installed. An image with a palette or font of its own is drawn as
// the library draws its XBin file, in them.
PngResult RenderPng(const ImageBuffer& image, const PngStyle& style);

}  // namespace vantorel
