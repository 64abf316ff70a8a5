#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "image/image_buffer.h"

namespace vantorel {

// What a file holds, and what of it an image could not.
struct LoadedImage {
  ImageBuffer image;
  bool rowsCut = false;     // the file went on below row 10,000
  bool columnsCut = false;  // its rows are wider than 160 columns
  int unknownGlyphs = 0;    // characters outside code page 437, read as "?"
};

// A file's image, or why the file could not be read.
struct DecodedImage {
  std::optional<LoadedImage> loaded;
  std::string_view failure;  // a sentence of plain text, when nothing was loaded
};

// What the file's bytes do not tell.
struct DecodeOptions {
  int BinaryWidth = 0;       // the row width of a file without row ends; 0: its declared one
  bool Ice = false;          // the image it is loaded into shows iCE colours
  uint8_t BlankAttr = 0x0F;  // of the blank cells it is decoded over
};

// The width of the rows of a file without row ends (Binary) when nothing else is said: the
// width its SAUCE record declares, else 80.
int DefaultRowWidth(std::string_view bytes);

// The image in the file `name` holding `bytes`, decoded by the decoder of the format it is
// read as (codecs/formats.h) over blank cells of the options' attribute. It is as wide as the
// file's rows, 80 unless the file's SAUCE record declares more, at most 160 (a Binary file's
// rows are the options' BinaryWidth wide, else DefaultRowWidth), and as tall as the last row
// that received content, at least 200 and at most 10,000. It keeps the file's SAUCE record,
// and is in iCE mode when the record's flag or the options say so (an ANSI file's blink is
// then kept as bright backgrounds). An XBin file gives the image its own width, height, iCE
// mode, palette and font, and fails when its header does not fit its data.
DecodedImage DecodeImage(std::string_view bytes, std::string_view name,
                         const DecodeOptions& options);

}  // namespace vantorel
