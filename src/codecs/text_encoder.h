#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "codecs/codec.h"
#include "image/image_buffer.h"

namespace vantorel {

// The ANSI sequence that changes a terminal from attribute oldAttr to newAttr; empty when
// equal. At most 14 bytes.
std::string AnsiCode(uint8_t oldAttr, uint8_t newAttr);

// Turns a rectangle of the image into the bytes of a text file: Start gives the header,
// then EncodeRow gives each row from Y1 to LastRow, in order, line end included. The
// encoder tracks the colours a reader of the file is in at each point, so that a code is
// written only where a cell's colours differ from them.
class TextEncoder {
 public:
  std::string Start(const ImageBuffer& image, const EncodeRequest& request);
  std::string EncodeRow(int y);
  // True when the last row of an ANSI file carried the cursor movements.
  bool CursorPlaced() const { return cursorPlaced_; }
  // Where in the last EncodeRow's bytes the characters of its written cells stand, from X1.
  const std::vector<size_t>& CellOffsets() const { return cellOffsets_; }

 private:
  void RowStartStep(std::string& out, const Cell& cell);
  void ColorStep(std::string& out, int x, const Cell& cell);
  // Whether a row whose last written cell is lastCol reaches the reader's last column
  // (column 80, or the last column of a wider file), after which the reader is in the next
  // row (a PC screen) or waits to wrap (a Unix terminal).
  bool ReachesReadersEdge(int lastCol) const;
  // The line end; a row that reached the reader's edge (`wrapped`) is already in the next row.
  void AnsiLineBreak(std::string& out, int y, int lastCol, bool wrapped);
  // An ANSI code from the tracked colours `oldAttr` (with the tracked blink added) to
  // newAttr; afterwards the tracked blink is newAttr's.
  std::string TrackedAnsiCode(uint8_t oldAttr, uint8_t newAttr);

  const ImageBuffer* image_ = nullptr;
  EncodeRequest request_;
  bool cursorPlaced_ = false;
  std::vector<size_t> cellOffsets_;
  int trackedFg_ = 7;  // 0..15
  int trackedBg_ = 0;  // 0..7
  bool trackedBlink_ = false;
};

// The text file of the request's rectangle (pipe, ANSI or ASCII): the header, then every row.
EncodedFile EncodeText(const ImageBuffer& image, const EncodeRequest& request);

}  // namespace vantorel
