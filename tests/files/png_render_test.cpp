#include "files/png_render.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace vantorel::testing {
namespace {

uint32_t BigEndian(const std::string& bytes, size_t at) {
  uint32_t value = 0;
  for (size_t i = at; i < at + 4; ++i) value = value << 8 | static_cast<uint8_t>(bytes[i]);
  return value;
}

// A picture is as wide as the image and as tall as its rows in use, whether its cells go
// through the renderer's ANSI path or, holding bytes that path reads as controls, its
// Binary one; blanks on a bright background count as in use in iCE mode.
TEST(RenderPng, ThePictureIsTheImagesWidthAndItsRowsInUse) {
  struct Case {
    const char* what;
    Cell cell;
    bool ice;
  };
  const Case cases[] = {
      {"a character", {'A', 0x1E}, false},
      {"an escape byte", {0x1B, 0x0F}, false},
      {"a line feed", {0x0A, 0x0F}, false},
      {"a blank on a bright background", {' ', 0xC0}, true},
  };
  for (const Case& c : cases) {
    ImageBuffer image(100, 200);
    image.SetIce(c.ice);
    image.At(3, 1) = {'x', 0x07};
    image.At(100, 7) = c.cell;
    const PngResult png = RenderPng(image, PngStyle{});
    ASSERT_EQ(png.Error, "") << c.what;
    ASSERT_TRUE(png.Bytes.starts_with("\x89PNG\r\n\x1a\n")) << c.what;
    EXPECT_EQ(BigEndian(png.Bytes, 16), 800u) << c.what;
    EXPECT_EQ(BigEndian(png.Bytes, 20), 7u * 16) << c.what;
  }
  EXPECT_EQ(RenderPng(ImageBuffer(80, 200), PngStyle{}).Error, "the image is blank");
  EXPECT_EQ(RenderPng(ImageBuffer(80, 200), PngStyle{"nope", 8}).Error, "unknown font nope");
}

}  // namespace
}  // namespace vantorel::testing
