#pragma once

namespace vantorel {

// How far down a decoder filled its image.
struct DecodedRows {
  int last = 0;      // the last row that received content; 0 when none did
  bool cut = false;  // the file went on below the image's last row, and that was not read

  bool operator==(const DecodedRows&) const = default;
};

}  // namespace vantorel
