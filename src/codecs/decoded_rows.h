#pragma once

namespace vantorel {

// How far down a decoder filled its image.
struct DecodedRows {
  int last = 0;      // the last row that received content; 0 when none did
  bool cut = false;  // the file went on below the image's last row, and that was not read
  int rounded = 0;   // characters whose colour was rounded to the 16 (ANSI colour codes)
  int widest = 0;    // the most characters a row was given, those past the image's edge too

  bool operator==(const DecodedRows&) const = default;
};

}  // namespace vantorel
