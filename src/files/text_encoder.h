#pragma once
#include <cstdint>
#include <string>

#include "editor/image_buffer.h"

namespace vantorel {

// The ANSI sequence that changes a terminal from attribute oldAttr to newAttr; empty when equal.
std::string AnsiCode(uint8_t oldAttr, uint8_t newAttr);

struct EncodeRequest {
  int Format = 1;  // 1 pipe, 2 ANSI, 4 ASCII
  int X1 = 1, Y1 = 1, X2 = 80, LastRow = 1;
  bool ClearScreen = false;
  bool MoveCursor = false;
  int CursorX = 1, CursorY = 1;  // the editor's cursor, for MoveCursor
};

// Turns a rectangle of the image into the bytes of a text file: Start gives the header,
// then EncodeRow gives each row from Y1 to LastRow, in order, line end included.
class TextEncoder {
 public:
  std::string Start(const ImageBuffer& image, const EncodeRequest& request);
  std::string EncodeRow(int y);
  bool CursorPlaced() const { return cursorPlaced_; }

 private:
  const ImageBuffer* image_ = nullptr;
  EncodeRequest request_;
  bool cursorPlaced_ = false;
};

}  // namespace vantorel
