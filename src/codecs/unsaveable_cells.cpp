#include "codecs/unsaveable_cells.h"

#include <string>
#include <string_view>
#include <vector>

#include "codecs/ansi_decoder.h"
#include "codecs/pipe_decoder.h"
#include "codecs/text_encoder.h"
#include "codecs/text_lines.h"

namespace vantorel {

namespace {

// The cells of the rectangle whose character `reads` does not take as a character.
template <typename Reads>
int NotReadAsCharacters(const ImageBuffer& image, const EncodeRequest& request, Reads reads) {
  int count = 0;
  for (int y = request.Y1; y <= request.LastRow; ++y)
    for (int x = request.X1; x <= request.X2; ++x) count += !reads(image.At(x, y).Char);
  return count;
}

// The cells whose character starts a code where the pipe decoder reads `line`, the cells'
// characters standing at `cells` (shifted by `shift`). Only the cells can start one: the
// encoder's own codes are whole, and no code begins in a character and ends in one of them.
int CodeStarts(std::string_view line, const std::vector<size_t>& cells, size_t shift,
               bool firstLine) {
  int count = 0;
  size_t next = 0;
  bool placed = false;
  for (size_t i = 0; i < line.size(); ++i) {
    while (next < cells.size() && cells[next] + shift < i) ++next;
    const size_t code = PipeCodeLength(line, i, firstLine && !placed);
    if (code == 0) {
      placed = true;
      continue;
    }
    if (next < cells.size() && cells[next] + shift == i) ++count;
    i += code - 1;
  }
  return count;
}

// Whether a cell of row y in the rectangle holds a character a pipe code begins with: no other
// cell can start one.
bool HoldsCodeStart(const ImageBuffer& image, const EncodeRequest& request, int y) {
  const Cell* row = image.Row(y);
  for (int x = request.X1; x <= request.X2; ++x) {
    const uint8_t ch = row[x - 1].Char;
    if (ch == '|' || ch == '^' || ch == '%') return true;
  }
  return false;
}

}  // namespace

int UnsaveableInAnsi(const ImageBuffer& image, const EncodeRequest& request) {
  return NotReadAsCharacters(image, request, PlacedAsText);
}

int UnsaveableInPipeText(const ImageBuffer& image, const EncodeRequest& request) {
  int count = NotReadAsCharacters(image, request, LineEnds::IsChar);
  int firstRow = request.Y1;
  while (firstRow <= request.LastRow && !HoldsCodeStart(image, request, firstRow)) ++firstRow;
  if (firstRow > request.LastRow) return count;
  // Every row is encoded, for the colours each leaves; only rows that may start a code are read.
  TextEncoder encoder;
  std::string header = encoder.Start(image, request);
  for (int y = request.Y1; y <= request.LastRow; ++y) {
    const std::string row = encoder.EncodeRow(y);
    if (y >= firstRow && HoldsCodeStart(image, request, y))
      count += CodeStarts(header + row, encoder.CellOffsets(), header.size(), y == request.Y1);
    header.clear();
  }
  return count;
}

}  // namespace vantorel
