#pragma once
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "image/image_buffer.h"

namespace vantorel {

// The rates a file is played at, slowest first, and the one playing starts at.
inline constexpr std::array<int, 8> kBaudRates = {2400,  9600,  14400, 19200,
                                                  28800, 33600, 57600, 115200};
inline constexpr int kFirstBaudRate = 14400;

// The rate `steps` places up (or down, when negative) the list from `rate`, kept at its ends.
int SteppedBaudRate(int rate, int steps);
// The rate as a caller reads it: "14,400".
std::string BaudText(int rate);
// The bytes a modem at `rate` sends in `milliseconds`: ten bits a byte (8N1).
double BytesSentIn(int rate, int milliseconds);

// The screen a caller's terminal shows after the first `count` bytes of an ANSI file, on an
// image shaped as `like` (its width, height, iCE mode and font) of blank cells of `blankAttr`, and
// where its cursor stands, kept inside that image.
struct PlaybackFrame {
  ImageBuffer image;
  int CursorRow = 1, CursorColumn = 1;
};
PlaybackFrame DecodeSent(std::string_view bytes, size_t count, const ImageBuffer& like,
                         uint8_t blankAttr);

}  // namespace vantorel
