#include "codecs/text_encoder.h"

#include <algorithm>
#include <string_view>

#include "pc/pc_colours.h"
#include "text/strings.h"

namespace vantorel {

namespace {

constexpr FileFormat kPipe = FileFormat::Pipe, kAnsi = FileFormat::Ansi, kAscii = FileFormat::Ascii;
constexpr std::string_view kCsi = "\x1b[";
constexpr std::string_view kCsiReset = "\x1b[0";  // how a code that resets begins
constexpr std::string_view kCrLf = "\r\n";
constexpr int kReaderCols = 80;  // the width of the terminal a file is shown on

// "|" and the code's two digits.
void AppendPipeCode(std::string& out, int code) {
  const char text[] = {'|', static_cast<char>('0' + code / 10), static_cast<char>('0' + code % 10)};
  out.append(text, sizeof text);
}

void AppendPipeBackground(std::string& out, int bg) { AppendPipeCode(out, bg + 16); }

void AppendPipeForeground(std::string& out, int fg) { AppendPipeCode(out, fg); }

// The digit of a PC colour in an ANSI colour code, its bright bit left out.
char AnsiDigit(int pcColour) { return static_cast<char>('0' + AnsiColourOf(BaseColour(pcColour))); }

// The cell as a text file holds it: character 0, which terminals drop, is the space it shows.
Cell AsText(Cell cell) {
  if (cell.Char == 0) cell.Char = ' ';
  return cell;
}

// ESC "[", the number and the command letter: a cursor movement.
void AppendCursorMove(std::string& out, int count, char command) {
  out += kCsi;
  out += IntToStr(count);
  out += command;
}

}  // namespace

std::string AnsiCode(uint8_t oldAttr, uint8_t newAttr) {
  if (oldAttr == newAttr) return "";
  const int oldFg = Foreground(oldAttr), newFg = Foreground(newAttr);
  // Only a reset turns bright or blink off.
  const bool reset = (IsBright(oldFg) && !IsBright(newFg)) || (Blink(oldAttr) && !Blink(newAttr));
  const bool blink = Blink(newAttr) && (reset || !Blink(oldAttr));
  const bool bold = IsBright(newFg) && (reset || !IsBright(oldFg));
  const bool fore = BaseColour(newFg) != (reset ? 7 : BaseColour(oldFg));
  const bool back = Background(newAttr) != (reset ? 0 : Background(oldAttr));
  std::string code(kCsi);
  if (reset) code += "0;";
  if (blink) code += "5;";
  if (bold) code += "1;";
  if (fore) code += {'3', AnsiDigit(newFg), ';'};
  if (back) code += {'4', AnsiDigit(Background(newAttr)), ';'};
  code.back() = 'm';
  return code;
}

std::string TextEncoder::TrackedAnsiCode(uint8_t oldAttr, uint8_t newAttr) {
  if (trackedBlink_) oldAttr = WithBlink(oldAttr, true);
  trackedBlink_ = Blink(newAttr);
  return AnsiCode(oldAttr, newAttr);
}

std::string TextEncoder::Start(const ImageBuffer& image, const EncodeRequest& request) {
  image_ = &image;
  request_ = request;
  cursorPlaced_ = false;
  trackedBlink_ = false;
  const Cell first = AsText(image.At(request.X1, request.Y1));
  trackedBg_ = Background(first.Attr);
  trackedFg_ = first.Char == ' ' ? 7 : Foreground(first.Attr);

  std::string header;
  if (request.Format == kPipe) {
    if (request.ClearScreen) header += "%CL";
    // The foreground always goes in, also the 7 taken for a first space: the reader may
    // start in another colour.
    AppendPipeBackground(header, trackedBg_);
    AppendPipeForeground(header, trackedFg_);
  } else if (request.Format == kAnsi) {
    if (request.ClearScreen) header += "\x1b[0m\x1b[2J";
    header += AnsiCode(0xFF, MakeAttr(trackedFg_, trackedBg_));
  }
  return header;
}

std::string TextEncoder::EncodeRow(int y) {
  const Cell* row = image_->Row(y);
  int lastCol = 0;
  for (int x = request_.X2; x >= request_.X1 && lastCol == 0; --x)
    if (!IsBlankCell(AsText(row[x - 1]))) lastCol = x;

  std::string out;
  out.reserve(1024);
  cellOffsets_.clear();
  for (int x = request_.X1; x <= lastCol; ++x) {
    const Cell cell = AsText(row[x - 1]);
    if (request_.Format != kAscii) {
      if (x == request_.X1 && y != request_.Y1 && trackedBg_ != 0) RowStartStep(out, cell);
      ColorStep(out, x, cell);
    }
    cellOffsets_.push_back(out.size());
    out += static_cast<char>(cell.Char);
  }

  if (request_.Format == kPipe) {
    if (trackedBg_ != 0) AppendPipeBackground(out, 0);
    out += kCrLf;
  } else if (request_.Format == kAnsi) {
    const bool wrapped = ReachesReadersEdge(lastCol);
    if (wrapped) {
      // A terminal that waits at its last column wraps on the space, one that wrapped already
      // writes it in the next row's first column; both step back, and the next row
      // overwrites it.
      out += "\x1b[0m \x1b[D";
      trackedFg_ = 7;
      trackedBg_ = 0;
      trackedBlink_ = false;
    } else if (y == request_.LastRow) {
      out += "\x1b[0m";
    } else if (trackedBg_ != 0) {
      out += "\x1b[40m";
    }
    AnsiLineBreak(out, y, lastCol, wrapped);
  } else {
    out += kCrLf;
  }
  return out;
}

// The previous row ended on a coloured background and its row end put the reader on black
// while trackedBg_ kept its value.
void TextEncoder::RowStartStep(std::string& out, const Cell& cell) {
  const int fg = Foreground(cell.Attr), bg = Background(cell.Attr);
  const bool space = cell.Char == ' ';
  if (request_.Format == kPipe) {
    if (bg == trackedBg_) AppendPipeBackground(out, trackedBg_);
    if (fg == trackedFg_ && !space) AppendPipeForeground(out, trackedFg_);
    return;
  }
  if (!space) {
    out += TrackedAnsiCode(MakeAttr(trackedFg_, 0), cell.Attr);
    trackedFg_ = fg;
  } else {
    const std::string code = TrackedAnsiCode(0, WithForeground(cell.Attr, 0));
    if (code.starts_with(kCsiReset)) trackedFg_ = 0;  // leaving blink reset the reader
    out += code;
  }
  trackedBg_ = bg;
}

void TextEncoder::ColorStep(std::string& out, int x, const Cell& cell) {
  const int fg = Foreground(cell.Attr), bg = Background(cell.Attr);
  const bool space = cell.Char == ' ';
  if (request_.Format == kPipe) {
    // The reader starts each line on black: a change to black in the first column needs no code.
    if (bg != trackedBg_ && (x != request_.X1 || bg != 0)) AppendPipeBackground(out, bg);
    if (fg != trackedFg_ && !space) AppendPipeForeground(out, fg);
  } else if (!space) {
    out += TrackedAnsiCode(MakeAttr(trackedFg_, trackedBg_), cell.Attr);
  } else {
    // For a space only the background and blink count; the foreground is taken as 7.
    const std::string code = TrackedAnsiCode(MakeAttr(7, trackedBg_), WithForeground(cell.Attr, 7));
    if (code.starts_with(kCsiReset)) trackedFg_ = 7;  // leaving blink reset the reader
    out += code;
  }
  trackedBg_ = bg;
  if (!space) trackedFg_ = fg;
}

bool TextEncoder::ReachesReadersEdge(int lastCol) const {
  const int fileWidth = request_.X2 - request_.X1 + 1;
  const int readerWidth = request_.WidthDeclared ? fileWidth : std::max(kReaderCols, fileWidth);
  return lastCol - request_.X1 + 1 == readerWidth;
}

void TextEncoder::AnsiLineBreak(std::string& out, int y, int lastCol, bool wrapped) {
  cursorPlaced_ = false;
  int endRow = 0;
  if (y == request_.LastRow && request_.MoveCursor) {
    endRow = request_.LastRow + (wrapped ? 1 : 0);
    const int up = endRow - request_.CursorY;
    cursorPlaced_ = up >= 0 && up <= 24;
  }
  // Down a line and back up: a terminal that wrapped stays put, a line reader sees a line end.
  if (wrapped) out += "\r\n\x1b[A";
  if (cursorPlaced_) {
    const int endCol = wrapped ? request_.X1 : lastCol + 1;
    const int cursorX = request_.CursorX;
    if (endRow - request_.CursorY > 0) AppendCursorMove(out, endRow - request_.CursorY, 'A');
    if (cursorX < endCol) AppendCursorMove(out, endCol - cursorX, 'D');
    if (endCol < cursorX) AppendCursorMove(out, cursorX - endCol, 'C');
  }
  if (!wrapped) out += kCrLf;
}

EncodedFile EncodeText(const ImageBuffer& image, const EncodeRequest& request) {
  TextEncoder encoder;
  EncodedFile file{encoder.Start(image, request)};
  for (int y = request.Y1; y <= request.LastRow; ++y) file.Bytes += encoder.EncodeRow(y);
  file.CursorPlaced = encoder.CursorPlaced();
  return file;
}

}  // namespace vantorel
