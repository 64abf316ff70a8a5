#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "codecs/codec.h"
#include "codecs/decoded_rows.h"
#include "image/image_buffer.h"

namespace vantorel {

// What a file holds, and what of it an image could not.
struct LoadedImage {
  ImageBuffer image;
  DecodedRows rows = {};    // what the decoder found
  bool rowsCut = false;     // the file went on below row 10,000
  bool columnsCut = false;  // its rows are wider than 1,000 columns
  FileFormat readAs = FileFormat::Pipe;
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
// file's rows, at most 1,000 columns: the width its SAUCE record declares, else 80 (a Binary
// file's rows are the options' BinaryWidth wide, else DefaultRowWidth; a text file is as wide
// as its longest line when that is longer), and as tall as the last row that received
// content, at least 200 and at most 10,000. It keeps the file's SAUCE record, and is in iCE
// mode when the record's flag or the options say so (an ANSI file without a record may also
// say so itself). An XBin file gives the image its own width, height, iCE mode, palette and
// font, and fails when its header does not fit its data.
DecodedImage DecodeImage(std::string_view bytes, std::string_view name,
                         const DecodeOptions& options);

}  // namespace vantorel
