// XBin files written and read: the header's facts, the palette and font, the four kinds of
// compressed runs, and headers that do not fit their data.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "codecs/binary_encoder.h"
#include "codecs/codec_cells.h"
#include "codecs/decode_image.h"
#include "codecs/encode_image.h"
#include "codecs/sauce_bytes.h"
#include "codecs/xbin_decoder.h"
#include "codecs/xbin_encoder.h"
#include "codecs/xbin_header.h"

namespace vantorel::testing {
namespace {

std::string Header(int width, int height, int fontHeight, uint8_t flags) {
  std::string h(xbin::kMagic);
  h += {static_cast<char>(width & 0xFF),  static_cast<char>(width >> 8),
        static_cast<char>(height & 0xFF), static_cast<char>(height >> 8),
        static_cast<char>(fontHeight),    static_cast<char>(flags)};
  return h;
}

// An image with every kind of run: repeated cells, characters, attributes, and noise.
ImageBuffer Picture(int width, int height, unsigned seed) {
  std::mt19937 random(seed);
  ImageBuffer image(width, height);
  for (int y = 1; y <= height; ++y)
    for (int x = 1; x <= width; ++x) {
      const int band = (x / 13 + y) % 4;
      const auto noise = static_cast<uint8_t>(random());
      const Cell cell = band == 0   ? Cell{0xDB, 0x1E}
                        : band == 1 ? Cell{0xB0, noise}
                        : band == 2 ? Cell{noise, 0x4F}
                                    : Cell{noise, static_cast<uint8_t>(random())};
      image.At(x, y) = cell;
    }
  return image;
}

ImageBuffer Decoded(const std::string& bytes) {
  ImageBuffer image;
  const DecodedRows rows = DecodeXBinFile(image, bytes, 0x0F);
  EXPECT_EQ(rows.failure, "");
  return image;
}

std::string Encoded(const ImageBuffer& image) {
  return EncodeXBin(image, WholeImageRequest(image, FileFormat::XBin)).Bytes;
}

TEST(XBin, APictureWithPaletteAndFontReadsBackEqual) {
  ImageBuffer image = Picture(100, 30, 1);
  ImagePalette palette;
  for (int c = 0; c < 16; ++c)
    palette.Colours[static_cast<size_t>(c)] = {static_cast<uint8_t>(c * 4), 63,
                                               static_cast<uint8_t>(c)};
  ImageFont font{8, 512, std::vector<uint8_t>(512 * 8)};
  for (size_t i = 0; i < font.Rows.size(); ++i) font.Rows[i] = static_cast<uint8_t>(i * 7);
  image.SetPalette(palette);
  image.SetFont(font);
  image.SetIce(true);

  const std::string bytes = Encoded(image);
  EXPECT_EQ(bytes.substr(0, 11), Header(100, 30, 8, 0x1F));  // every flag
  const ImageBuffer back = Decoded(bytes);
  EXPECT_TRUE(SameImage(back, image));
  EXPECT_EQ(back.Palette(), palette);
  EXPECT_EQ(back.Font(), font);
  EXPECT_TRUE(back.Ice());
  EXPECT_TRUE(back.WideFont());
  EXPECT_EQ(Encoded(back), bytes);
}

TEST(XBin, CompressedOnlyWhenSmallerAndBothReadEqual) {
  const ImageBuffer picture = Picture(80, 25, 2);
  const std::string compressed = Encoded(picture);
  ASSERT_EQ(compressed[10] & xbin::kCompressedFlag, xbin::kCompressedFlag);
  std::string plain = Header(80, 25, 16, 0);
  plain += EncodeBinary(picture, WholeImageRequest(picture, FileFormat::Binary)).Bytes;
  EXPECT_LT(compressed.size(), plain.size());
  EXPECT_TRUE(SameImage(Decoded(compressed), Decoded(plain)));
  EXPECT_TRUE(SameImage(Decoded(compressed), picture));

  // Noise does not compress: the cells go plain.
  ImageBuffer noise(40, 10);
  std::mt19937 random(3);
  for (Cell& cell : noise.Cells())
    cell = {static_cast<uint8_t>(random()), static_cast<uint8_t>(random())};
  const std::string noisy = Encoded(noise);
  EXPECT_EQ(noisy[10] & xbin::kCompressedFlag, 0);
  EXPECT_EQ(noisy.size(), 11u + 40 * 10 * 2);
  EXPECT_TRUE(SameImage(Decoded(noisy), noise));
}

// Runs written by hand, of each kind, one of them crossing a row's end.
TEST(XBin, EveryRunKindDecodes) {
  const std::string bytes = Header(3, 3, 16, xbin::kCompressedFlag) +
                            std::string(
                                "\x01"
                                "a\x07"
                                "b\x1e",
                                5) +  // plain: 2 cells
                            std::string(
                                "\x42"
                                "c\x01\x02\x03",
                                5) +  // same char: 3 cells
                            std::string(
                                "\x81\x4f"
                                "de",
                                4) +  // same attribute: 2 cells
                            std::string(
                                "\xc1"
                                "f\x70",
                                3);  // same cell: 2 cells
  const ImageBuffer image = Decoded(bytes);
  const Cell expected[] = {{'a', 7},    {'b', 0x1e}, {'c', 1},    {'c', 2},   {'c', 3},
                           {'d', 0x4f}, {'e', 0x4f}, {'f', 0x70}, {'f', 0x70}};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(image.At(i % 3 + 1, i / 3 + 1), expected[i]) << i;
  EXPECT_EQ(image.Width(), 3);
  EXPECT_EQ(image.Height(), 3);
}

TEST(XBin, TheImageTakesTheFilesSizeWithinItsLimitsAndKeepsItsSauce) {
  const ImageBuffer wide = Picture(kMaxImageCols + 40, 3, 4);
  ImageBuffer read(kNewImageCols, kNewImageRows);
  const DecodedRows rows = DecodeXBinFile(read, Encoded(wide), 0x0F);
  EXPECT_TRUE(rows.sized && rows.columnsCut && !rows.cut);
  EXPECT_EQ(read.Width(), kMaxImageCols);
  EXPECT_EQ(read.At(kMaxImageCols, 3), wide.At(kMaxImageCols, 3));

  // Taller than 10,000 rows: one cell a row, the rows beyond cut.
  std::string tall = Header(1, kMaxImageRows + 5, 16, xbin::kCompressedFlag);
  for (int i = 0; i < kMaxImageRows + 5; i += 64)
    tall += std::string(
        "\xff"
        "x\x07",
        3);
  EXPECT_TRUE(DecodeXBinFile(read, tall, 0x0F).cut);
  EXPECT_EQ(read.Height(), kMaxImageRows);

  // Through DecodeImage: the record stays, the header's size and iCE flag win.
  const DecodedImage loaded = DecodeImage(Header(2, 1, 16, xbin::kNonBlinkFlag) +
                                              "ab\x9f"
                                              "c" +
                                              SauceBytes(6, 0),
                                          "A.XB", {});
  ASSERT_TRUE(loaded.loaded);
  EXPECT_EQ(loaded.loaded->image.Width(), 2);
  EXPECT_EQ(loaded.loaded->image.Height(), 1);
  EXPECT_TRUE(loaded.loaded->image.Ice());
  EXPECT_TRUE(loaded.loaded->image.Sauce());
  EXPECT_EQ(loaded.loaded->image.At(2, 1), (Cell{0x9f, 0x63}));
}

// Cells that happen to end as a SAUCE record does are cells: the header says how many.
TEST(XBin, CellsThatSpellASauceRecordAreRead) {
  const std::string cells = "x" + SauceBytes(1, 1);  // 130 bytes: 65 cells
  ImageBuffer image;
  const DecodedRows rows = DecodeXBinFile(image, Header(65, 1, 16, 0) + cells, 0x0F);
  EXPECT_EQ(rows.failure, "");
  EXPECT_EQ(image.At(1, 1), (Cell{'x', 0x1a}));
  EXPECT_EQ(image.At(2, 1), (Cell{'S', 'A'}));
}

TEST(XBin, HostileHeadersSayWhyAndChangeNothing) {
  const struct {
    std::string bytes, why;
  } cases[] = {
      {"XBIN\x1a\x50", "header is missing"},
      {"XBIN!" + std::string(20, 'x'), "not an XBin file"},
      {Header(0, 5, 16, 0), "width or height is 0"},
      {Header(5, 0, 16, 0), "width or height is 0"},
      {Header(80, 25, 16, 0) + std::string(80 * 25 * 2 - 1, 'x'), "fewer cells"},
      {Header(65535, 65535, 16, 0) + "ab", "fewer cells"},
      {Header(1, 1, 0, xbin::kFontFlag) + std::string(300, 'x'), "font height"},
      {Header(1, 1, 33, xbin::kFontFlag) + std::string(9000, 'x'), "font height"},
      {Header(1, 1, 16, xbin::kPaletteFlag) + std::string(47, 'x'), "in its palette"},
      {Header(1, 1, 16, xbin::kFontFlag | xbin::kWideFontFlag) + std::string(512 * 16 - 1, 'x'),
       "in its font"},
      {Header(4, 1, 16, xbin::kCompressedFlag) + "\x02"
                                                 "ab",
       "compressed cells end"},
      {Header(4, 1, 16, xbin::kCompressedFlag) + "\xc1"
                                                 "a\x07",
       "compressed cells end"},
      {Header(4, 1, 16, xbin::kCompressedFlag) + "\x43"
                                                 "a",
       "compressed cells end"},
      {Header(65535, 65535, 16, xbin::kCompressedFlag) + "\xff"
                                                         "a\x07",
       "compressed cells end"},
  };
  for (const auto& c : cases) {
    ImageBuffer image(5, 5, Cell{'z', 0x12});
    const ImageBuffer before = image;
    const DecodedRows rows = DecodeXBinFile(image, c.bytes, 0x0F);
    EXPECT_NE(rows.failure.find(c.why), std::string_view::npos) << c.why << ": " << rows.failure;
    EXPECT_EQ(image, before) << c.why;
  }
  const DecodedImage loaded = DecodeImage(Header(0, 0, 16, 0), "BAD.XB", {});
  EXPECT_FALSE(loaded.loaded);
  EXPECT_EQ(loaded.failure, "The XBin file's width or height is 0.");
}

}  // namespace
}  // namespace vantorel::testing
