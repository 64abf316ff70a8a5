#include "codecs/binary_decoder.h"

#include <gtest/gtest.h>

#include <string>

#include "codecs/codec_cells.h"

namespace vantorel::testing {
namespace {

constexpr uint8_t kBlank = 0x0F;

// `cells` cells, cell i holding character i % 256 and attribute (i * 7) % 256.
std::string CellBytes(size_t cells) {
  std::string bytes;
  for (size_t i = 0; i < cells; ++i) {
    bytes += static_cast<char>(i % 256);
    bytes += static_cast<char>(i * 7 % 256);
  }
  return bytes;
}

// The image that rows of `width` cells from CellBytes give.
ImageBuffer Expected(int width, int rows) {
  ImageBuffer image = BlankImage(kBlank);
  size_t i = 0;
  for (int y = 1; y <= rows; ++y)
    for (int x = 1; x <= width; ++x, ++i)
      image.At(x, y) = Cell{static_cast<uint8_t>(i % 256), static_cast<uint8_t>(i * 7 % 256)};
  return image;
}

ImageBuffer Decode(const std::string& bytes, int width) {
  ImageBuffer image = BlankImage(kBlank);
  DecodeBinaryFile(image, bytes, width);
  return image;
}

std::string SauceRecord(int comments, uint32_t fileSize = 0) {
  std::string record = "SAUCE00" + std::string(121, '\0');
  for (int i = 0; i < 4; ++i) record[90 + i] = static_cast<char>(fileSize >> (8 * i) & 0xFF);
  record[104] = static_cast<char>(comments);
  return record;
}

TEST(BinaryDecoder, RowsOfTheGivenWidth) {
  // 6,401 bytes at width 40: 80 rows, the last byte ignored. Blink bits are kept.
  EXPECT_TRUE(SameImage(Decode(CellBytes(3200) + "x", 40), Expected(40, 80)));
  // 40,000 bytes at width 80: rows 1..200.
  EXPECT_TRUE(SameImage(Decode(CellBytes(20000), 80), Expected(80, 200)));
  // A partial row is not read; an empty file reads nothing.
  EXPECT_TRUE(SameImage(Decode(CellBytes(15), 10), Expected(10, 1)));
  EXPECT_TRUE(SameImage(Decode("", 80), BlankImage(kBlank)));
  // Widths outside 1..80 are taken as the nearest.
  EXPECT_TRUE(SameImage(Decode(CellBytes(160), 200), Expected(80, 2)));
  EXPECT_TRUE(SameImage(Decode(CellBytes(3), 0), Expected(1, 3)));
}

// The SAUCE record, its comment block and the byte 26 before them are no cells.
TEST(BinaryDecoder, SauceIsNoRow) {
  const std::string comments = "COMNT" + std::string(64 * 3, 'c');
  EXPECT_TRUE(
      SameImage(Decode(CellBytes(20) + "\x1a" + comments + SauceRecord(3), 10), Expected(10, 2)));
  EXPECT_TRUE(SameImage(Decode(CellBytes(20) + SauceRecord(0), 1), Expected(1, 20)));
  // Without its byte 26, a last attribute of 26 is still read.
  std::string cells = CellBytes(4);
  cells.back() = 26;
  ImageBuffer expected = Expected(2, 2);
  expected.At(2, 2).Attr = 26;
  EXPECT_TRUE(SameImage(Decode(cells + SauceRecord(0), 2), expected));
  // Data one byte short of whole rows: the byte 26 the record's size leaves out is no cell.
  const std::string shortData = CellBytes(3) + "x";
  EXPECT_TRUE(SameImage(Decode(shortData + "\x1a" + SauceRecord(0, 7), 2), Expected(2, 1)));
  EXPECT_TRUE(
      SameImage(Decode(shortData + "\x1a" + comments + SauceRecord(3, 7), 2), Expected(2, 1)));
}

// Rows wider than the image keep the cells that fit; rows beyond its height are reported.
TEST(BinaryDecoder, RowsWiderOrMoreThanTheImageHolds) {
  ImageBuffer wide = BlankImage(kBlank);
  EXPECT_EQ(DecodeBinaryRows(wide, CellBytes(202 * 3 + 5), 202), (DecodedRows{3, false}));
  for (int y = 1; y <= 3; ++y)
    for (int x = 1; x <= 80; ++x) {
      const size_t i = static_cast<size_t>(y - 1) * 202 + static_cast<size_t>(x - 1);
      ASSERT_EQ(wide.At(x, y),
                (Cell{static_cast<uint8_t>(i % 256), static_cast<uint8_t>(i * 7 % 256)}))
          << x << "," << y;
    }
  EXPECT_EQ(wide.At(1, 4), (Cell{' ', kBlank}));

  struct RowsCase {
    size_t cells;
    DecodedRows rows;
  };
  for (const RowsCase& c : {RowsCase{0, {0, false}}, RowsCase{49, {4, false}},
                            RowsCase{50, {5, false}}, RowsCase{60, {5, true}}}) {
    ImageBuffer small = BlankImage(kBlank, 10, 5);
    EXPECT_EQ(DecodeBinaryFile(small, CellBytes(c.cells), 10), c.rows) << c.cells;
  }
  // A 160-column image takes rows of 160.
  ImageBuffer image160 = BlankImage(kBlank, 160, 200);
  EXPECT_EQ(DecodeBinaryFile(image160, CellBytes(320), 160), (DecodedRows{2, false}));
  EXPECT_EQ(image160.At(1, 2).Char, 160);
}

}  // namespace
}  // namespace vantorel::testing
