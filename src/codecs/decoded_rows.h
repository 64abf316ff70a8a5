#pragma once
#include <string_view>

namespace vantorel {

// How far down a decoder filled its image.
struct DecodedRows {
  int last = 0;      // the last row that received content; 0 when none did
  bool cut = false;  // the file went on below the image's last row, and that was not read
  int rounded = 0;   // characters whose colour was rounded to the 16 (ANSI colour codes)
  int widest = 0;    // the most characters a row was given, those past the image's edge too
  // The decoder gave the image the width and height its file declares (XBin), each at most
  // the image's limit; columnsCut: the declared width was more.
  bool sized = false;
  bool columnsCut = false;
  int unknownGlyphs = 0;       // characters outside code page 437, read as "?" (UTF-8 files)
  std::string_view failure{};  // the file could not be read: why, a sentence of plain text

  bool operator==(const DecodedRows&) const = default;
};

}  // namespace vantorel
