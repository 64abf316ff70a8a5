#include "files/pipe_decoder.h"

#include "console/strings.h"
#include "files/sauce.h"

namespace vantorel {

PipeDecoder::PipeDecoder(ImageBuffer& image, uint8_t defaultAttr)
    : image_(image), fg_(defaultAttr & 0x0F), bg_(defaultAttr >> 4) {
  line_.reserve(kMaxLine);
}

void PipeDecoder::Feed(std::string_view bytes) {
  for (char c : bytes) {
    if (Done()) return;
    switch (ends_.Classify(static_cast<uint8_t>(c))) {
      case TextByte::Char:
        if (line_.size() < kMaxLine) line_ += c;
        break;
      case TextByte::LineEnd:
        DecodeLine();
        break;
      case TextByte::End:
        Finish();
        return;
      case TextByte::Nothing: break;
    }
  }
}

void PipeDecoder::Finish() {
  if (!line_.empty() && row_ <= kImageRows) DecodeLine();
  line_.clear();
}

void PipeDecoder::DecodeLine() {
  col_ = 1;
  const std::string_view line = line_;
  const size_t length = line.size();
  for (size_t i = 0; i < length; ++i) {
    const char c = line[i];
    if (c == '^' && i + 1 < length && line[i + 1] >= '0' && line[i + 1] <= '9') {
      const uint8_t attr = kCaretColors[line[i + 1] - '0'];
      fg_ = attr & 0x0F;
      bg_ = (attr & 0x70) >> 4;
      i += 1;
      continue;
    }
    if (c == '|' && i + 2 < length) {
      const int32_t value = StrToInt(UpperCase(line.substr(i + 1, 2)));
      if (value >= 0 && value <= 23) {
        if (value <= 15) fg_ = value;
        else bg_ = value - 16;
        i += 2;
        continue;
      }
    }
    if (c == '%' && i + 2 < length && row_ == 1 && col_ == 1 &&
        UpperCase(line.substr(i + 1, 2)) == "CL") {
      i += 2;
      continue;
    }
    // Codes after the 80th character still count, so that a row ending in column 80 on a
    // coloured background is followed by its "|16"; characters there are not placed.
    Put(static_cast<uint8_t>(c));
  }
  line_.clear();
  ++row_;
}

void PipeDecoder::Put(uint8_t ch) {
  if (col_ > kImageCols) return;
  image_.At(col_, row_) = Cell{ch, static_cast<uint8_t>(bg_ * 16 + fg_)};
  ++col_;
}

void DecodePipeFile(ImageBuffer& image, std::string_view bytes, uint8_t defaultAttr) {
  PipeDecoder decoder(image, defaultAttr);
  decoder.Feed(WithoutSauce(bytes));
  decoder.Finish();
}

}  // namespace vantorel
