#include "console/console.h"

#include <algorithm>

#include "platform/key_codes.h"

namespace vantorel {

void Console::SetTextMode() {
  TextAttr = 0x07;
  ClrScr();
}

void Console::GotoXY(int x, int y) {
  if (x < 1 || x > kScreenCols || y < 1 || y > kScreenRows) return;
  x_ = x;
  y_ = y;
}

void Console::ClrScr() {
  cells_.fill(ScreenCell{' ', TextAttr});
  x_ = 1;
  y_ = 1;
}

void Console::ClrEol() {
  for (int x = x_; x <= kScreenCols; ++x) At(x, y_) = ScreenCell{' ', TextAttr};
}

void Console::LineFeed() {
  if (y_ < kScreenRows) {
    ++y_;
    return;
  }
  std::copy(cells_.begin() + kScreenCols, cells_.end(), cells_.begin());
  std::fill(cells_.end() - kScreenCols, cells_.end(), ScreenCell{' ', TextAttr});
}

void Console::Write(uint8_t ch) {
  switch (ch) {
    case '\r': x_ = 1; return;
    case '\n': LineFeed(); return;
    case '\b':
      if (x_ > 1) --x_;
      return;
    case 7: return;
    default: break;
  }
  At(x_, y_) = ScreenCell{ch, TextAttr};
  if (++x_ > kScreenCols) {
    x_ = 1;
    LineFeed();
  }
}

void Console::Write(std::string_view text) {
  for (char c : text) Write(static_cast<uint8_t>(c));
}

void Console::Present() { display_.Show(cells_.data(), x_, y_, shape_); }

KeyCode Console::ReadKeyCode() {
  Present();
  return keys_.ReadKey();
}

uint8_t Console::ReadChar() {
  if (pendingScan_ >= 0) {
    auto scan = static_cast<uint8_t>(pendingScan_);
    pendingScan_ = -1;
    return scan;
  }
  KeyCode key = ReadKeyCode();
  const uint8_t ch = CharOfKey(key);
  if (ch == 0x00 || (ch == 0xE0 && ScanOf(key) != 0)) {
    pendingScan_ = ScanOf(key);
    return 0;
  }
  return ch;
}

uint8_t Console::ReadTypedChar() {
  uint8_t ch = ReadChar();
  if (ch == 0) ReadChar();
  return ch;
}

bool Console::KeyPressed() {
  if (pendingScan_ >= 0) return true;
  Present();
  return keys_.KeyPressed();
}

void Console::Wait(int milliseconds) {
  Present();
  keys_.Sleep(milliseconds);
}

bool Console::WaitForKey(int milliseconds) {
  if (pendingScan_ >= 0) return true;
  Present();
  return keys_.WaitForKey(milliseconds);
}

std::string Console::RowText(int y) const {
  std::string row;
  for (int x = 1; x <= kScreenCols; ++x) row += static_cast<char>(At(x, y).Char);
  return row;
}

}  // namespace vantorel
