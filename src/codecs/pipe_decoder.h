#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "codecs/decoded_rows.h"
#include "codecs/text_lines.h"
#include "image/image_buffer.h"

namespace vantorel {

// The ^N colour codes: the attribute of each digit (blink is dropped when applied).
inline constexpr uint8_t kCaretColors[10] = {0x0F, 0x07, 0x0D, 0x0B, 0x09,
                                             0x0E, 0x1F, 0x04, 0x8C, 0x0A};

// How many bytes from line[i] the decoder reads as one code rather than as characters: 2 for
// "^N", 3 for "|NN" (NN as the number conversion reads it, 0..23) and, at the start of the
// screen (screenStart), for "%CL"; 0 for a character.
size_t PipeCodeLength(std::string_view line, size_t i, bool screenStart);

// Pipe text (|NN and ^N colour codes, a leading %CL) and plain ASCII text, line k of the
// file into image row k; characters beyond the image's width are dropped, and counted in
// the widest row. The image is `rows` rows tall to the decoder when that is more than its
// height: it grows, with blank cells of defaultAttr, as far down as lines are read. A push
// parser: Feed the bytes in any pieces, then Finish.
class PipeDecoder {
 public:
  PipeDecoder(ImageBuffer& image, uint8_t defaultAttr, int rows = 0);
  void Feed(std::string_view bytes);
  void Finish();
  bool Done() const { return row_ > rows_ || ends_.Ended(); }
  // The last line read, and whether the text went on below the image's last row.
  DecodedRows Rows() const { return {row_ - 1, cut_, 0, widest_}; }

 private:
  void DecodeLine();
  void Put(uint8_t ch);

  ImageBuffer& image_;
  const int rows_;  // the image's last row to the decoder
  const Cell blank_;
  LineEnds ends_;
  std::string line_;
  // The rest of a longer line is dropped: 1000 bytes, or room for a colour change of both
  // colours at every cell of a wider image (7 bytes a cell), after a file's "%CL" and first
  // colours and before a row's closing "|16" (12 bytes).
  size_t maxLine_;
  int row_ = 1;
  int col_ = 1;
  int widest_ = 0;
  uint8_t attr_;
  bool cut_ = false;
};

// Fills an image that the caller has cleared to blank cells of defaultAttr from the bytes of a
// file; the image grows up to `rows` rows as the decoder above says.
DecodedRows DecodePipeFile(ImageBuffer& image, std::string_view bytes, uint8_t defaultAttr,
                           int rows = 0);

}  // namespace vantorel
