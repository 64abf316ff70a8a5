#include "codecs/pipe_decoder.h"

#include <algorithm>

#include "codecs/sauce.h"
#include "text/pipe_codes.h"
#include "text/strings.h"

namespace vantorel {

namespace {

// The value of the two characters after a "|", as the number conversion reads them
// (-1 when they are no number); two decimal digits, by far the most common, directly.
int32_t PipeCodeValue(char a, char b) {
  if (a >= '0' && a <= '9' && b >= '0' && b <= '9') return (a - '0') * 10 + (b - '0');
  return StrToInt(UpperCase(std::string{a, b}));
}

// The attribute after the pipe colour 0..23: 0..15 foregrounds, 16..23 backgrounds.
uint8_t WithPipeColour(uint8_t attr, int32_t value) {
  return value <= 15 ? WithForeground(attr, value) : MakeAttr(Foreground(attr), value - 16);
}

}  // namespace

size_t PipeCodeLength(std::string_view line, size_t i, bool screenStart) {
  if (CaretCodeAt(line, i)) return 2;
  if (i + 2 >= line.size()) return 0;
  if (line[i] == '|') {
    const int32_t value = PipeCodeValue(line[i + 1], line[i + 2]);
    return value >= 0 && value <= 23 ? 3 : 0;
  }
  return screenStart && line[i] == '%' && UpperCase(line.substr(i + 1, 2)) == "CL" ? 3 : 0;
}

PipeDecoder::PipeDecoder(ImageBuffer& image, uint8_t defaultAttr, int rows)
    : image_(image),
      rows_(std::max(rows, image.Height())),
      blank_{' ', defaultAttr},
      maxLine_(std::max<size_t>(1000, static_cast<size_t>(image.Width()) * 7 + 12)),
      attr_(defaultAttr) {
  line_.reserve(maxLine_);
}

void PipeDecoder::Feed(std::string_view bytes) {
  while (!bytes.empty() && !Done()) {
    const size_t run = ends_.CharRun(bytes);
    line_.append(bytes.substr(0, std::min(run, maxLine_ - line_.size())));
    bytes.remove_prefix(run);
    if (bytes.empty()) return;
    const char c = bytes.front();
    bytes.remove_prefix(1);
    switch (ends_.Classify(static_cast<uint8_t>(c))) {
      case TextByte::Char:
        if (line_.size() < maxLine_) line_ += c;
        break;
      case TextByte::LineEnd: DecodeLine(); break;
      case TextByte::End: Finish(); return;
      case TextByte::Nothing: break;
    }
  }
  // Past the last row, a character or a line end means the text goes on.
  while (!cut_ && !bytes.empty() && row_ > rows_) {
    const TextByte next = ends_.Classify(static_cast<uint8_t>(bytes.front()));
    bytes.remove_prefix(1);
    if (next == TextByte::End) return;
    cut_ = next != TextByte::Nothing;
  }
}

void PipeDecoder::Finish() {
  if (!line_.empty() && row_ <= rows_) DecodeLine();
  line_.clear();
}

void PipeDecoder::DecodeLine() {
  image_.Extend(row_, blank_);
  col_ = 1;
  const std::string_view line = line_;
  for (size_t i = 0; i < line.size(); ++i) {
    const size_t code = PipeCodeLength(line, i, row_ == 1 && col_ == 1);
    if (code == 0) {
      // Codes after the last column still count, so that a row ending in the last column on
      // a coloured background is followed by its "|16"; characters there are not placed.
      Put(static_cast<uint8_t>(line[i]));
      continue;
    }
    if (line[i] == '^')
      attr_ = WithBlink(kCaretColors[line[i + 1] - '0'], false);
    else if (line[i] == '|')
      attr_ = WithPipeColour(attr_, PipeCodeValue(line[i + 1], line[i + 2]));
    i += code - 1;
  }
  line_.clear();
  ++row_;
}

void PipeDecoder::Put(uint8_t ch) {
  if (col_ <= image_.Width()) image_.At(col_, row_) = Cell{ch, attr_};
  widest_ = std::max(widest_, col_);
  ++col_;
}

DecodedRows DecodePipeFile(ImageBuffer& image, std::string_view bytes, uint8_t defaultAttr,
                           int rows) {
  PipeDecoder decoder(image, defaultAttr, rows);
  decoder.Feed(WithoutSauce(bytes));
  decoder.Finish();
  return decoder.Rows();
}

}  // namespace vantorel
