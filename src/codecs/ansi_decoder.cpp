#include "codecs/ansi_decoder.h"

#include <algorithm>

#include "codecs/sauce.h"
#include "pc/pc_colours.h"

namespace vantorel {

namespace {

constexpr int kWindowRows = 25;
constexpr uint8_t kEsc = 27, kTab = 9, kFormFeed = 12;

// The bytes that text places as they are: all but the controls and the line ends.
constexpr std::array<bool, 256> kPlainText = [] {
  std::array<bool, 256> table{};
  for (int b = 0; b < 256; ++b)
    table[b] =
        b != kEsc && b != kTab && b != kFormFeed && LineEnds::IsChar(static_cast<uint8_t>(b));
  return table;
}();

}  // namespace

bool PlacedAsText(uint8_t byte) { return kPlainText[byte]; }

void AnsiParameters::Close() {
  if (digits_) Push();
}

uint8_t ApplyAnsiAttribute(uint8_t attr, int parameter) {
  const int fg = Foreground(attr);
  if (parameter == 0) return MakeAttr(7, 0);
  if (parameter == 1) return WithForeground(attr, fg | kBright);
  if (parameter == 5) return WithBlink(attr, true);
  if (parameter == 25) return WithBlink(attr, false);
  // Reverse video: the bright bit is lost.
  if (parameter == 7) return MakeAttr(Background(attr), BaseColour(fg), Blink(attr));
  if (parameter >= 30 && parameter <= 37)
    return WithForeground(attr, (fg & kBright) | PcColourOfAnsi(parameter - 30));
  if (parameter >= 40 && parameter <= 47)
    return WithBackground(attr, PcColourOfAnsi(parameter - 40));
  if (parameter >= 90 && parameter <= 97)
    return WithForeground(attr, kBright | PcColourOfAnsi(parameter - 90));
  if (parameter >= 100 && parameter <= 107)
    return WithBlink(WithBackground(attr, PcColourOfAnsi(parameter - 100)), true);
  return attr;
}

// The most common first.
const AnsiDecoder::Command AnsiDecoder::kCommands[] = {
    {'m', &AnsiDecoder::SetAttributes},    {'C', &AnsiDecoder::CursorRight},
    {'A', &AnsiDecoder::CursorUp},         {'B', &AnsiDecoder::CursorDown},
    {'D', &AnsiDecoder::CursorLeft},       {'H', &AnsiDecoder::CursorPosition},
    {'f', &AnsiDecoder::CursorPosition},   {'J', &AnsiDecoder::ClearScreen},
    {'K', &AnsiDecoder::ClearToEndOfLine}, {'L', &AnsiDecoder::InsertLines},
    {'M', &AnsiDecoder::DeleteLines},      {'s', &AnsiDecoder::SaveCursor},
    {'u', &AnsiDecoder::RestoreCursor},
};

AnsiDecoder::AnsiDecoder(ImageBuffer& image, uint8_t defaultAttr, int columns, int rows)
    : image_(image),
      blank_{' ', defaultAttr},
      columns_(columns > 0 ? columns : image.Width()),
      rows_(std::max(rows, image.Height())),
      attr_(defaultAttr),
      order_(rows_),
      written_(static_cast<size_t>(rows_) + 1, 0) {}

void AnsiDecoder::Feed(std::string_view bytes) {
  while (!bytes.empty()) {
    if (const size_t taken = FastStep(bytes)) {
      bytes.remove_prefix(taken);
      continue;
    }
    if (Done()) return;
    const auto byte = static_cast<uint8_t>(bytes.front());
    bytes.remove_prefix(1);
    switch (ends_.Classify(byte)) {
      case TextByte::Char: Step(byte); break;
      case TextByte::LineEnd: LineEnd(); break;
      case TextByte::End: state_ = State::Done; return;
      case TextByte::Nothing: break;
    }
  }
}

void AnsiDecoder::Finish() {
  state_ = State::Done;
  PutRowsInOrder();
  if (!image_.Sauce()) image_.SetIce(IceNow());
}

bool AnsiDecoder::IceNow() const {
  if (image_.Sauce()) return image_.Ice();
  return iceSwitch_.value_or(brightBackground_ || image_.Ice());
}

void AnsiDecoder::FeedGlyph(uint8_t ch) {
  if (state_ == State::Text)
    Place(ch);
  else if (!Done())
    Step(ch);
}

void AnsiDecoder::Step(uint8_t byte) {
  switch (state_) {
    case State::Text: TextStep(byte); break;
    case State::Escape:
      state_ = byte == '[' ? State::Sequence : State::Text;  // else the byte is swallowed
      params_.Clear();
      break;
    case State::Sequence:
      if (AnsiParameters::IsParameterByte(byte))
        params_.Take(byte);
      else
        EndSequence(byte);
      break;
    case State::Done: break;
  }
}

void AnsiDecoder::TextStep(uint8_t byte) {
  switch (byte) {
    case kEsc: state_ = State::Escape; break;
    case kTab:
      ForgetRowEnd();
      col_ = std::min((col_ / 8 + 1) * 8, kMaxValue);
      break;
    case kFormFeed:
      ForgetRowEnd();
      ClearScreen();
      break;
    default: Place(byte);
  }
}

void AnsiDecoder::EndSequence(uint8_t final) {
  state_ = State::Text;
  params_.Close();
  const bool colours = final == 'm' && !params_.Private();
  if (!colours) wrapped_ = false;
  if (params_.Private() && (final == 'h' || final == 'l')) SwitchIce(final);
  if (!params_.Private())
    for (const Command& command : kCommands)
      if (command.final == final) (this->*command.run)();
  if (!colours) rowEndSpace_.reset();
}

// The common cases several bytes at a time, as the byte-by-byte steps would take them: a
// run of plain text, ESC "[", a run of parameters, a final character. 0 for anything else.
size_t AnsiDecoder::FastStep(std::string_view bytes) {
  if (state_ == State::Text) {
    if (const size_t placed = PlaceRun(bytes)) return placed;
    if (bytes.size() < 2 || bytes[0] != kEsc || bytes[1] != '[') return 0;
    state_ = State::Sequence;
    params_.Clear();
    ends_.TookChars();
    return 2;
  }
  if (state_ != State::Sequence) return 0;
  if (const size_t taken = ParameterRun(bytes)) return taken;
  const auto final = static_cast<uint8_t>(bytes.front());
  if (!LineEnds::IsChar(final)) return 0;
  ends_.TookChars();
  EndSequence(final);
  return 1;
}

// The plain characters at the start of bytes that fit on the current row, placed at once
// (the common case); the rest, and every unusual position, go through Place.
size_t AnsiDecoder::PlaceRun(std::string_view bytes) {
  const int rowEnd = std::min(columns_, image_.Width());
  if (col_ > rowEnd || row_ > rows_) return 0;
  const size_t limit = std::min(bytes.size(), static_cast<size_t>(rowEnd + 1 - col_));
  size_t n = 0;
  while (n < limit && kPlainText[static_cast<uint8_t>(bytes[n])]) ++n;
  if (n == 0) return 0;
  const Cell under = CellAt(col_, row_);
  Cell* cells = RowToWrite(row_, col_ + static_cast<int>(n) - 1) + (col_ - 1);
  const uint8_t attr = attr_;  // a local: the cell stores may alias the members
  for (size_t i = 0; i < n; ++i) cells[i] = Cell{static_cast<uint8_t>(bytes[i]), attr};
  if (AttrRounded()) rounded_ += static_cast<int>(n);
  ends_.TookChars();
  NoteRowEndSpace(n == 1 && bytes[0] == ' ', under);
  Placed();
  col_ += static_cast<int>(n);
  wrapped_ = col_ > columns_;
  if (wrapped_) {
    col_ = 1;
    NextRow();
  }
  return n;
}

size_t AnsiDecoder::ParameterRun(std::string_view bytes) {
  size_t n = 0;
  while (n < bytes.size() && AnsiParameters::IsParameterByte(static_cast<uint8_t>(bytes[n])))
    params_.Take(static_cast<uint8_t>(bytes[n++]));
  if (n > 0) ends_.TookChars();
  return n;
}

void AnsiDecoder::Place(uint8_t ch) {
  if (col_ > columns_) {
    col_ = 1;
    NextRow();
  }
  if (row_ > rows_) {
    // A row end's space below the last row is no content that was cut.
    NoteRowEndSpace(ch == ' ', blank_);
    if (!rowEndSpace_) {
      state_ = State::Done;
      cut_ = true;
      return;
    }
  } else if (col_ <= image_.Width()) {
    NoteRowEndSpace(ch == ' ', CellAt(col_, row_));
    RowToWrite(row_, col_)[col_ - 1] = Cell{ch, attr_};
    if (AttrRounded()) ++rounded_;
    Placed();
  }
  wrapped_ = ++col_ > columns_;
  if (wrapped_) {
    col_ = 1;
    NextRow();
  }
}

void AnsiDecoder::NoteRowEndSpace(bool space, const Cell& under) {
  rowEndSpace_.reset();
  if (wrapped_ && space && col_ == 1) rowEndSpace_ = RowEndSpace{row_, under, used_, lastPlaced_};
}

void AnsiDecoder::ForgetRowEnd() {
  wrapped_ = false;
  rowEndSpace_.reset();
}

void AnsiDecoder::Placed() {
  used_ = std::max(used_, row_);
  lastPlaced_ = std::max(lastPlaced_, row_);
}

void AnsiDecoder::NextRow() {
  row_ = std::min(row_ + 1, kMaxValue);
  bottom_ = std::max(bottom_, row_);
}

void AnsiDecoder::LineEnd() {
  ForgetRowEnd();
  NextRow();
  col_ = 1;
}

Cell AnsiDecoder::CellAt(int x, int y) const {
  const int stored = order_.Stored(y);
  return stored == 0 || x > written_[stored] ? blank_ : image_.Row(stored)[x - 1];
}

// A blank row takes a free stored row, which is blanked as far as it was written. The image
// grows to the stored row (a row it has not reached yet was never written).
Cell* AnsiDecoder::RowToWrite(int y, int toColumn) {
  int stored = order_.Stored(y);
  const bool wasBlank = stored == 0;
  if (wasBlank) stored = order_.Take(y);
  image_.Extend(stored, blank_);
  if (wasBlank) {
    std::fill_n(image_.Row(stored), written_[stored], blank_);
    written_[stored] = 0;
  }
  written_[stored] = std::max(written_[stored], toColumn);
  return image_.Row(stored);
}

// The stored rows put into the image in their order, so that each row is its own stored row
// again. Only rows that moved are copied (by way of a copy of them all), and rows that are
// blank now are blanked as far as they were written.
void AnsiDecoder::PutRowsInOrder() {
  if (!order_.Moved()) return;
  image_.Extend(rows_, blank_);
  const size_t width = static_cast<size_t>(image_.Width());
  std::vector<Cell> moved;
  int y = 1;
  order_.ForEachRun([&](int count, int stored) {
    if (stored != 0 && stored != y)
      moved.insert(moved.end(), image_.Row(stored), image_.Row(stored) + count * width);
    y += count;
  });
  const Cell* from = moved.data();
  y = 1;
  order_.ForEachRun([&](int count, int stored) {
    if (stored == 0) {
      for (int row = y; row < y + count; ++row) std::fill_n(image_.Row(row), written_[row], blank_);
    } else if (stored != y) {
      std::copy_n(from, count * width, image_.Row(y));
      from += count * width;
    }
    y += count;
  });
  order_ = RowOrder(rows_);
  std::fill(written_.begin(), written_.end(), image_.Width());
}

void AnsiDecoder::CursorPosition() {
  const int r = Count(0), c = Count(1);  // 0 counts as 1 here too
  if (r > kWindowRows || c > columns_) return;
  col_ = c;
  row_ = bottom_ - kWindowRows + r;
}

void AnsiDecoder::CursorUp() {
  const int n = Count(0);
  if ((kWindowRows - (bottom_ - row_)) - n < 1)
    row_ = bottom_ - (kWindowRows - 1);
  else
    row_ -= n;
}

void AnsiDecoder::CursorDown() {
  const int n = Count(0);
  row_ = n > bottom_ - row_ ? bottom_ : row_ + n;
}

void AnsiDecoder::CursorRight() { col_ = std::min(columns_, col_ + Count(0)); }

void AnsiDecoder::CursorLeft() {
  const std::optional<RowEndSpace>& space = rowEndSpace_;
  // Right after the space; in rows 1 column wide the space wrapped too, and the step back
  // ends where a terminal waiting in its last column would be: on the space.
  const bool afterSpace = space && col_ == 2 && row_ == space->row;
  const bool pastSpace = space && columns_ == 1 && col_ == 1 && row_ == space->row + 1;
  if ((afterSpace || pastSpace) && Count(0) == 1) {
    if (space->row <= rows_) RowToWrite(space->row, 1)[0] = space->under;
    used_ = space->used;
    lastPlaced_ = space->lastPlaced;
    row_ = space->row;
  }
  col_ = std::max(1, col_ - Count(0));
}

void AnsiDecoder::ClearScreen() {
  if (used_ > 0) order_.Clear();
  used_ = 0;
  col_ = 1;
  row_ = 1;
}

void AnsiDecoder::ClearToEndOfLine() {
  const int stored = row_ > rows_ ? 0 : order_.Stored(row_);
  if (stored == 0 || col_ > written_[stored]) return;  // blank there already
  std::fill(image_.Row(stored) + (col_ - 1), image_.Row(stored) + written_[stored], blank_);
  written_[stored] = col_ - 1;
}

// Rows row.. move down n rows (what passes the last row is lost) and rows row..row+n-1
// become blank. Below the used rows there is nothing to move or blank.
void AnsiDecoder::InsertLines() {
  if (row_ > used_) return;
  const int n = std::min(Count(0), rows_ + 1 - row_);
  const int lastMoved = std::min(used_, rows_ - n);
  order_.Insert(row_, n);
  used_ = lastMoved >= row_ ? lastMoved + n : row_ - 1;
}

// Rows row+n.. move up n rows over the deleted ones and the n rows after them become blank.
void AnsiDecoder::DeleteLines() {
  if (row_ > used_) return;
  const int n = std::min(Count(0), rows_ + 1 - row_);
  order_.Delete(row_, n);
  used_ = std::max(row_ - 1, used_ - n);
}

void AnsiDecoder::SetAttributes() {
  if (params_.Count() == 0) {
    attr_ = ApplyAnsiAttribute(attr_, 0);
    foregroundRounded_ = backgroundRounded_ = false;
  }
  for (int i = 0; i < params_.Count(); ++i) {
    const int p = params_[i];
    if (p == 38 || p == 48) {
      i = SetExtendedColour(i);
      continue;
    }
    attr_ = ApplyAnsiAttribute(attr_, p);
    if (p == 0 || (p >= 30 && p <= 37) || (p >= 90 && p <= 97)) foregroundRounded_ = false;
    if (p == 0 || (p >= 40 && p <= 47) || (p >= 100 && p <= 107)) backgroundRounded_ = false;
    if (p >= 100 && p <= 107) brightBackground_ = true;
  }
}

int AnsiDecoder::SetExtendedColour(int from) {
  const bool background = params_[from] == 48;
  // The numbers that belong to the code: those joined by ":" to it, else the ones the kind
  // (5 or 2) asks for.
  int last = from + 1;
  if (params_.Joined(from + 1)) {
    while (params_.Joined(last + 1)) ++last;
  } else if (from + 1 < params_.Count()) {
    last = from + 1 + (params_[from + 1] == 5 ? 1 : params_[from + 1] == 2 ? 3 : 0);
  }
  const int count = last - from;                            // the kind and its numbers
  if (last >= params_.Count()) return params_.Count() - 1;  // a number is missing: ignored
  const int kind = params_[from + 1];
  if (kind == 5 && count == 2) {
    const int n = params_[last];
    if (n > 255) return last;
    if (n < 16) {
      SetColour(background, PcColourOfAnsi(n & 7) | (n & kBright), false);
    } else {
      const int pc = NearestPcColour(Xterm256Rgb(n), background && !IceNow() ? 8 : 16);
      SetColour(background, pc, kVgaPalette[static_cast<size_t>(pc)] != Xterm256Rgb(n));
    }
  } else if (kind == 2 && (count == 4 || count == 5)) {
    // 38:2:R:G:B, or 38:2:space:R:G:B with the colour space's number before them.
    const auto level = [&](int i) { return static_cast<uint32_t>(std::min(params_[i], 255)); };
    const uint32_t rgb = level(last - 2) << 16 | level(last - 1) << 8 | level(last);
    const int pc = NearestPcColour(rgb, background && !IceNow() ? 8 : 16);
    SetColour(background, pc, kVgaPalette[static_cast<size_t>(pc)] != rgb);
  }
  return last;
}

void AnsiDecoder::SetColour(bool background, int pcColour, bool rounded) {
  if (!background) {
    attr_ = WithForeground(attr_, pcColour);
    foregroundRounded_ = rounded;
    return;
  }
  // As SGR 40-47 and 100-107 do: a dark background leaves bit 7 (blink) as it was.
  const bool bright = IsBright(pcColour);
  attr_ = WithBackground(attr_, BaseColour(pcColour));
  if (bright) attr_ = WithBlink(attr_, true);
  brightBackground_ = brightBackground_ || bright;
  backgroundRounded_ = rounded;
}

void AnsiDecoder::SwitchIce(uint8_t final) {
  for (int i = 0; i < params_.Count(); ++i)
    if (params_[i] == 33) iceSwitch_ = final == 'h';
}

void AnsiDecoder::SaveCursor() {
  savedCol_ = col_;
  savedRow_ = row_;
}

void AnsiDecoder::RestoreCursor() {
  col_ = savedCol_;
  row_ = savedRow_;
}

DecodedRows DecodeAnsiFile(ImageBuffer& image, std::string_view bytes, uint8_t defaultAttr,
                           int columns, int rows) {
  AnsiDecoder decoder(image, defaultAttr, columns, rows);
  decoder.Feed(WithoutSauce(bytes));
  decoder.Finish();
  return decoder.Rows();
}

}  // namespace vantorel
