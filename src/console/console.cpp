#include "console/console.h"

#include <algorithm>
#include <utility>

#include "pc/key_codes.h"
#include "pc/pasted_text.h"

namespace vantorel {

void Console::SetTextMode() {
  TextAttr = 0x07;
  ClrScr();
}

void Console::Resize(ScreenSize size) {
  size = {std::max(size.Cols, kScreenCols), std::max(size.Rows, kScreenRows)};
  if (size == size_) return;
  std::vector<ScreenCell> cells(static_cast<size_t>(size.Cols * size.Rows));
  const int cols = std::min(size.Cols, size_.Cols);
  auto copyRow = [&](int from, int to) {
    std::copy_n(cells_.begin() + Index(1, from), cols, cells.begin() + (to - 1) * size.Cols);
  };
  for (int y = 1; y <= std::min(size.Rows, size_.Rows) - 2; ++y) copyRow(y, y);
  copyRow(PromptRow(), size.Rows - 1);
  copyRow(StatusRow(), size.Rows);
  cells_ = std::move(cells);
  size_ = size;
  TouchAll();
  x_ = std::min(x_, size_.Cols);
  y_ = std::min(y_, size_.Rows);
}

void Console::GotoXY(int x, int y) {
  if (x < 1 || x > size_.Cols || y < 1 || y > size_.Rows) return;
  x_ = x;
  y_ = y;
}

void Console::ClrScr() {
  std::fill(cells_.begin(), cells_.end(), ScreenCell{' ', TextAttr});
  TouchAll();
  x_ = 1;
  y_ = 1;
}

void Console::ClrEol() {
  for (int x = x_; x <= size_.Cols; ++x) At(x, y_) = ScreenCell{' ', TextAttr};
}

void Console::LineFeed() {
  if (y_ < size_.Rows) {
    ++y_;
    return;
  }
  std::copy(cells_.begin() + size_.Cols, cells_.end(), cells_.begin());
  TouchAll();
  std::fill(cells_.end() - size_.Cols, cells_.end(), ScreenCell{' ', TextAttr});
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
  // The wrap comes at once, not with the next character, so writing the bottom right cell scrolls
  // the screen.
  if (++x_ > size_.Cols) {
    x_ = 1;
    LineFeed();
  }
}

void Console::Write(std::string_view text) {
  for (char c : text) Write(static_cast<uint8_t>(c));
}

void Console::Present() {
  display_.Show(cells_.data(), size_, x_, y_, shape_, touched_.data());
  std::fill(touched_.begin(), touched_.end(), 0);
}

KeyCode Console::ReadKeyOrResize() {
  Present();
  if (ahead_) {
    mouse_ = aheadMouse_;
    paste_ = std::move(aheadPaste_);
    return std::exchange(ahead_, std::nullopt).value();
  }
  const KeyCode key = keys_.ReadKey();
  if (key == key::Mouse) mouse_ = keys_.TakeMouse();
  if (key == key::Paste) paste_ = keys_.TakePaste();
  return key;
}

KeyCode Console::ReadKeyCode() {
  for (;;) {
    if (!pasted_.empty()) {
      const uint8_t ch = pasted_.front();
      pasted_.pop_front();
      return MakeKey(ScanCodeOfChar(ch), ch);
    }
    const KeyCode key = ReadKeyOrResize();
    if (key == key::Paste) {
      for (const uint16_t ch : ReadPastedText(paste_).Chars) {
        if (ch == PastedText::kLineBreak) break;
        pasted_.push_back(static_cast<uint8_t>(ch));
        if (!pasteFills_) break;
      }
    } else if (key != key::Resize) {
      return key;
    }
  }
}

uint8_t Console::ReadChar() { return NextChar(false); }

uint8_t Console::ReadCharOrResize() { return NextChar(true); }

uint8_t Console::NextChar(bool resizes) {
  if (pendingScan_ >= 0) {
    auto scan = static_cast<uint8_t>(pendingScan_);
    pendingScan_ = -1;
    return scan;
  }
  const KeyCode key = resizes ? ReadKeyOrResize() : ReadKeyCode();
  const uint8_t ch = CharOfKey(key);
  if (ch == 0x00 || (ch == 0xE0 && ScanOf(key) != 0)) {
    // Stored even when the scan code is 0, which is why -1 and not 0 means that none waits.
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
  if (pendingScan_ >= 0 || ahead_) return true;
  Present();
  while (keys_.KeyPressed()) {
    const KeyCode key = keys_.ReadKey();
    if (key == key::Resize) continue;
    if (key == key::Mouse) aheadMouse_ = keys_.TakeMouse();
    if (key == key::Paste) aheadPaste_ = keys_.TakePaste();
    ahead_ = key;
    return true;
  }
  return false;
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
  for (int x = 1; x <= size_.Cols; ++x) row += static_cast<char>(At(x, y).Char);
  return row;
}

}  // namespace vantorel
