#include "files/ansi_decoder.h"

#include <algorithm>
#include <cstring>

#include "files/ansi_colors.h"
#include "files/sauce.h"

namespace vantorel {

namespace {

constexpr int kWindowRows = 25;
constexpr uint8_t kEsc = 27, kTab = 9, kFormFeed = 12;

bool IsDigit(uint8_t c) { return c >= '0' && c <= '9'; }
bool IsPrivateMarker(uint8_t c) { return c == '?' || c == '<' || c == '=' || c == '>'; }

}  // namespace

uint8_t ApplyAnsiAttribute(uint8_t attr, int parameter) {
  const int a = attr;
  int result = a;
  if (parameter == 0) result = 0x07;
  else if (parameter == 1) result = a | 0x08;
  else if (parameter == 5) result = a | 0x80;
  else if (parameter == 7) result = ((a & 0x70) >> 4) | ((a & 0x07) << 4) | (a & 0x80);
  else if (parameter >= 30 && parameter <= 37) result = (a & 0xF8) | kAnsiToPcColor[parameter - 30];
  else if (parameter >= 40 && parameter <= 47) result = (kAnsiToPcColor[parameter - 40] << 4) | (a & 0x8F);
  return static_cast<uint8_t>(result);
}

const AnsiDecoder::Command AnsiDecoder::kCommands[] = {
    {'H', &AnsiDecoder::CursorPosition}, {'f', &AnsiDecoder::CursorPosition},
    {'A', &AnsiDecoder::CursorUp},       {'B', &AnsiDecoder::CursorDown},
    {'C', &AnsiDecoder::CursorRight},    {'D', &AnsiDecoder::CursorLeft},
    {'J', &AnsiDecoder::ClearScreen},    {'K', &AnsiDecoder::ClearToEndOfLine},
    {'L', &AnsiDecoder::InsertLines},    {'M', &AnsiDecoder::DeleteLines},
    {'m', &AnsiDecoder::SetAttributes},  {'s', &AnsiDecoder::SaveCursor},
    {'u', &AnsiDecoder::RestoreCursor},
};

AnsiDecoder::AnsiDecoder(ImageBuffer& image, uint8_t defaultAttr)
    : image_(image), blank_{' ', defaultAttr}, attr_(defaultAttr) {}

void AnsiDecoder::Feed(std::string_view bytes) {
  for (char c : bytes) {
    if (Done()) return;
    switch (ends_.Classify(static_cast<uint8_t>(c))) {
      case TextByte::Char: Step(static_cast<uint8_t>(c)); break;
      case TextByte::LineEnd: LineEnd(); break;
      case TextByte::End: state_ = State::Done; return;
      case TextByte::Nothing: break;
    }
  }
}

void AnsiDecoder::Finish() {
  state_ = State::Done;
  for (Cell& cell : image_.Cells) cell.Attr &= 0x7F;
}

void AnsiDecoder::Step(uint8_t byte) {
  switch (state_) {
    case State::Text: TextStep(byte); break;
    case State::Escape:
      if (byte == '[') StartSequence();
      else state_ = State::Text;  // the byte after a lone ESC is swallowed
      break;
    case State::Sequence: SequenceStep(byte); break;
    case State::Done: break;
  }
}

void AnsiDecoder::TextStep(uint8_t byte) {
  switch (byte) {
    case kEsc: state_ = State::Escape; break;
    case kTab: col_ = std::min((col_ / 8 + 1) * 8, kMaxValue); break;
    case kFormFeed: ClearScreen(); break;
    default: Place(byte);
  }
}

void AnsiDecoder::StartSequence() {
  state_ = State::Sequence;
  paramCount_ = 0;
  paramChars_ = 0;
  current_ = 0;
  currentDigits_ = false;
  private_ = false;
}

void AnsiDecoder::SequenceStep(uint8_t byte) {
  if (IsPrivateMarker(byte)) {
    private_ = true;
  } else if (IsDigit(byte) || byte == ';') {
    if (paramChars_ == kMaxParamChars) return;
    ++paramChars_;
    if (byte == ';') {
      params_[paramCount_++] = current_;
      current_ = 0;
      currentDigits_ = false;
    } else {
      current_ = std::min(current_ * 10 + (byte - '0'), kMaxValue);
      currentDigits_ = true;
    }
  } else {
    EndSequence(byte);
  }
}

void AnsiDecoder::EndSequence(uint8_t final) {
  state_ = State::Text;
  if (currentDigits_) params_[paramCount_++] = current_;  // a trailing ";" adds none
  if (private_) return;
  for (const Command& command : kCommands)
    if (command.final == final) (this->*command.run)();
}

void AnsiDecoder::Place(uint8_t ch) {
  if (col_ > kImageCols) {
    col_ = 1;
    NextRow();
  }
  if (row_ > kImageRows) {
    state_ = State::Done;
    return;
  }
  image_.At(col_, row_) = Cell{ch, attr_};
  if (++col_ > kImageCols) {
    col_ = 1;
    NextRow();
  }
}

void AnsiDecoder::NextRow() {
  row_ = std::min(row_ + 1, kMaxValue);
  bottom_ = std::max(bottom_, row_);
}

void AnsiDecoder::LineEnd() {
  NextRow();
  col_ = 1;
}

void AnsiDecoder::BlankRows(int first, int last) {
  for (int y = first; y <= last; ++y) std::fill_n(image_.Row(y), kImageCols, blank_);
}

void AnsiDecoder::CursorPosition() {
  const int r = Count(0), c = Count(1);
  if (r > kWindowRows || c > kImageCols) return;
  col_ = c;
  row_ = bottom_ - kWindowRows + r;
}

void AnsiDecoder::CursorUp() {
  const int n = Count(0);
  if ((kWindowRows - (bottom_ - row_)) - n < 1) row_ = bottom_ - (kWindowRows - 1);
  else row_ -= n;
}

void AnsiDecoder::CursorDown() {
  const int n = Count(0);
  row_ = n > bottom_ - row_ ? bottom_ : row_ + n;
}

void AnsiDecoder::CursorRight() { col_ = std::min(kImageCols, col_ + Count(0)); }

void AnsiDecoder::CursorLeft() { col_ = std::max(1, col_ - Count(0)); }

void AnsiDecoder::ClearScreen() {
  BlankRows(1, kImageRows);
  col_ = 1;
  row_ = 1;
}

void AnsiDecoder::ClearToEndOfLine() {
  if (row_ > kImageRows) return;
  for (int x = col_; x <= kImageCols; ++x) image_.At(x, row_) = blank_;
}

// Rows row..200-n move down n rows (the last n are lost) and rows row..row+n-1 become blank.
void AnsiDecoder::InsertLines() {
  if (row_ > kImageRows) return;
  const int n = std::min(Count(0), kImageRows + 1 - row_);
  const int moved = kImageRows + 1 - row_ - n;
  if (moved > 0) std::memmove(image_.Row(row_ + n), image_.Row(row_), moved * kImageCols * sizeof(Cell));
  BlankRows(row_, row_ + n - 1);
}

// Rows row+n..200 move up n rows over the deleted ones and the last n rows become blank.
void AnsiDecoder::DeleteLines() {
  if (row_ > kImageRows) return;
  const int n = std::min(Count(0), kImageRows + 1 - row_);
  const int moved = kImageRows + 1 - row_ - n;
  if (moved > 0) std::memmove(image_.Row(row_), image_.Row(row_ + n), moved * kImageCols * sizeof(Cell));
  BlankRows(kImageRows + 1 - n, kImageRows);
}

void AnsiDecoder::SetAttributes() {
  if (paramCount_ == 0) attr_ = ApplyAnsiAttribute(attr_, 0);
  for (int i = 0; i < paramCount_; ++i) attr_ = ApplyAnsiAttribute(attr_, params_[i]);
}

void AnsiDecoder::SaveCursor() {
  savedCol_ = col_;
  savedRow_ = row_;
}

void AnsiDecoder::RestoreCursor() {
  col_ = savedCol_;
  row_ = savedRow_;
}

void DecodeAnsiFile(ImageBuffer& image, std::string_view bytes, uint8_t defaultAttr) {
  AnsiDecoder decoder(image, defaultAttr);
  decoder.Feed(WithoutSauce(bytes));
  decoder.Finish();
}

}  // namespace vantorel
