#pragma once
// Helpers for the codec tests: images described as runs of cells, and a comparison that
// names the first differing cell.
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "image/image_buffer.h"

namespace vantorel::testing {

// Cells x.. of row y hold the characters of text, all in attr.
struct Run {
  int x, y;
  std::string text;
  uint8_t attr;
};

inline ImageBuffer BlankImage(uint8_t blankAttr, int width = kNewImageCols,
                              int height = kNewImageRows) {
  return ImageBuffer(width, height, Cell{' ', blankAttr});
}

inline ImageBuffer ImageOf(uint8_t blankAttr, const std::vector<Run>& runs,
                           int width = kNewImageCols, int height = kNewImageRows) {
  ImageBuffer image = BlankImage(blankAttr, width, height);
  for (const Run& r : runs)
    for (size_t i = 0; i < r.text.size(); ++i)
      image.At(r.x + static_cast<int>(i), r.y) = Cell{static_cast<uint8_t>(r.text[i]), r.attr};
  return image;
}

// A space's foreground, which the pipe and ANSI formats do not keep, made 0.
inline void WithoutSpaceForegrounds(ImageBuffer& image) {
  for (Cell& cell : image.Cells())
    if (cell.Char == ' ') cell.Attr &= 0x70;
}

inline ::testing::AssertionResult SameImage(const ImageBuffer& actual,
                                            const ImageBuffer& expected) {
  if (actual.Width() != expected.Width() || actual.Height() != expected.Height())
    return ::testing::AssertionFailure()
           << "the image is " << actual.Width() << " x " << actual.Height() << ", expected "
           << expected.Width() << " x " << expected.Height();
  for (int y = 1; y <= expected.Height(); ++y)
    for (int x = 1; x <= expected.Width(); ++x) {
      const Cell a = actual.At(x, y), e = expected.At(x, y);
      if (a == e) continue;
      std::ostringstream message;
      message << "cell (" << x << ", " << y << ") is " << int(a.Char) << "/0x" << std::hex
              << int(a.Attr) << std::dec << ", expected " << int(e.Char) << "/0x" << std::hex
              << int(e.Attr);
      return ::testing::AssertionFailure() << message.str();
    }
  return ::testing::AssertionSuccess();
}

}  // namespace vantorel::testing
