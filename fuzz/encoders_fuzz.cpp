// The text encoder and the decoders together. A rectangle of any cells (the first bytes
// choose the format, the clear-screen header, the image's width and the rectangle's columns;
// the rest are character and attribute pairs, row by row) saved in a text format reads back
// with the same characters exactly when the save guard counts no cell the format cannot
// hold; then pipe and ANSI give back its colours too, without blink and without a space's
// foreground.
#include <algorithm>
#include <string>

#include "codecs/encode_image.h"
#include "codecs/formats.h"
#include "fuzz_check.h"
#include "image/image_buffer.h"

using namespace vantorel;

namespace {

constexpr FileFormat kTextFormats[] = {FileFormat::Pipe, FileFormat::Ansi, FileFormat::Ascii};
constexpr Cell kReaderBlank{' ', 0x1F};
constexpr int kMostRows = 60;

// The cell as a text file holds it: character 0 is written as the space it shows.
Cell AsText(Cell cell) {
  if (cell.Char == 0) cell.Char = ' ';
  return cell;
}

// The colours a format keeps of a cell.
uint8_t KeptAttr(const Cell& cell) {
  return cell.Char == ' ' ? cell.Attr & 0x70 : cell.Attr & 0x7F;
}

int LastNonBlankRow(const ImageBuffer& image, int x1, int x2) {
  for (int y = image.Height(); y >= 1; --y)
    for (int x = x1; x <= x2; ++x)
      if (!IsBlankCell(image.At(x, y))) return y;
  return 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 4) return 0;
  const FileFormat format = kTextFormats[data[0] % 3];
  const bool clearScreen = (data[0] & 4) != 0;
  const int width = kNewImageCols + data[1] % (kMaxImageCols - kNewImageCols + 1);
  const int x1 = 1 + data[2] % width;
  const int x2 = x1 + data[3] % (width - x1 + 1);
  const int columns = x2 - x1 + 1;
  const std::string_view cells = fuzz::Bytes(data + 4, size - 4);
  const int rows = std::clamp(static_cast<int>(cells.size() / 2) / columns + 1, 1, kMostRows);

  ImageBuffer image(width, rows);
  for (size_t i = 0; i + 1 < cells.size() && i / 2 < static_cast<size_t>(rows * columns); i += 2) {
    const int n = static_cast<int>(i / 2);
    image.At(x1 + n % columns, 1 + n / columns) =
        Cell{static_cast<uint8_t>(cells[i]), static_cast<uint8_t>(cells[i + 1])};
  }
  const int lastRow = LastNonBlankRow(image, x1, x2);
  if (lastRow == 0) return 0;  // nothing to save

  const EncodeRequest request{format, x1, 1, x2, lastRow, clearScreen, false, 1, 1};
  const std::string file = EncodeText(image, request).Bytes;

  ImageBuffer back(std::max(kNewImageCols, columns), lastRow, kReaderBlank);
  InfoOf(format).Decode(back, file, kReaderBlank.Attr, 0, 0);

  bool sameCharacters = true, sameColours = true;
  for (int y = 1; y <= lastRow; ++y) {
    int lastCol = x2;
    while (lastCol >= x1 && IsBlankCell(AsText(image.At(lastCol, y)))) --lastCol;
    for (int x = x1; x <= x2; ++x) {
      const Cell read = back.At(x - x1 + 1, y);
      const Cell saved = x <= lastCol ? AsText(image.At(x, y)) : kReaderBlank;
      sameCharacters = sameCharacters && read.Char == saved.Char;
      sameColours = sameColours && KeptAttr(read) == KeptAttr(saved);
    }
  }
  fuzz::Check(sameCharacters == (CountUnsaveableCells(image, request) == 0),
              "the guard counts a cell exactly when the file reads back differently");
  if (sameCharacters && InfoOf(format).KeepsColour)
    fuzz::Check(sameColours, "the colours read back");
  return 0;
}
