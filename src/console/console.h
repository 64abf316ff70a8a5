#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/display.h"
#include "platform/key_source.h"
#include "platform/screen_cell.h"

namespace vantorel {

// The 80 x 25 colour text console every part of the program writes to: a cell array,
// the cursor (position and shape) and the current attribute `TextAttr`. Nothing here
// talks to the terminal directly; the cells are handed to the `Display` whenever the
// program waits for a key or sleeps. Coordinates are 1-based, column then row.
class Console {
 public:
  Console(Display& display, KeySource& keys) : display_(display), keys_(keys) {}

  uint8_t TextAttr = 0x07;

  void SetTextMode();  // clears the screen in light grey on black
  void GotoXY(int x, int y);
  int WhereX() const { return x_; }
  int WhereY() const { return y_; }
  void ClrScr();
  void ClrEol();
  // Writes at the cursor in `TextAttr`: CR, LF, BS and BEL act as controls, column 80
  // wraps to the next row and a line feed or wrap below row 25 scrolls the screen up.
  void Write(uint8_t ch);
  void Write(std::string_view text);
  void WriteLn() { Write("\r\n"); }
  void SetForeground(int colour) { TextAttr = WithForeground(TextAttr, colour); }
  // With bright backgrounds on, a background 0..15 takes bit 7 as well.
  void SetBackground(int colour) {
    TextAttr = WithBackground(TextAttr, colour, brightBackgrounds_);
  }

  // What bit 7 of an attribute means on the screen: blink, or with `on` (iCE colours) the
  // bright bit of the background.
  void SetBrightBackgrounds(bool on) {
    brightBackgrounds_ = on;
    display_.SetBrightBackgrounds(on);
  }
  bool BrightBackgrounds() const { return brightBackgrounds_; }

  void SetCursorShape(CursorShape shape) { shape_ = shape; }
  CursorShape Shape() const { return shape_; }

  // Keyboard and time. Each first shows the screen.
  KeyCode ReadKeyCode();
  // The character of the next key; a key whose character byte is 0x00, or 0xE0 with a
  // scan code (a typed 0xE0 has none), reads as 0 and its scan code comes with the next read.
  uint8_t ReadChar();
  // ReadChar for prompts that take only typed characters: an extended key reads as a
  // single 0, its scan code dropped, so a cursor key never types a letter.
  uint8_t ReadTypedChar();
  bool KeyPressed();
  void Wait(int milliseconds);
  // Shows the screen and waits until a key is pressed or `milliseconds` have passed; true
  // when a key waits.
  bool WaitForKey(int milliseconds);
  void Present();

  // The screen's cell memory, 80 x 25 row-major.
  ScreenCell* Cells() { return cells_.data(); }
  const ScreenCell* Cells() const { return cells_.data(); }
  ScreenCell& At(int x, int y) { return cells_[(y - 1) * kScreenCols + (x - 1)]; }
  const ScreenCell& At(int x, int y) const { return cells_[(y - 1) * kScreenCols + (x - 1)]; }
  std::string RowText(int y) const;  // the 80 characters of a row, as bytes

  Display& display() { return display_; }

 private:
  void LineFeed();

  Display& display_;
  KeySource& keys_;
  std::array<ScreenCell, kScreenCells> cells_{};
  int x_ = 1;
  int y_ = 1;
  CursorShape shape_ = CursorShape::Thin;
  int pendingScan_ = -1;
  bool brightBackgrounds_ = false;
};

}  // namespace vantorel
