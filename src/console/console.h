#pragma once
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pc/screen_cell.h"
#include "platform/display.h"
#include "platform/key_source.h"

namespace vantorel {

// The colour text console every part of the program writes to: a cell array (80 x 25
// until resized), the cursor (position and shape) and the current attribute `TextAttr`.
// Nothing here talks to the terminal directly; the cells are handed to the `Display`
// whenever the program waits for a key or sleeps. Coordinates are 1-based, column then
// row. The last two rows are the prompt row and the status line.
class Console {
 public:
  Console(Display& display, KeySource& keys)
      : display_(display), keys_(keys), cells_(kScreenCells), touched_(kScreenRows, 1) {}

  ScreenSize Size() const { return size_; }
  int Cols() const { return size_.Cols; }
  int Rows() const { return size_.Rows; }
  int PromptRow() const { return size_.Rows - 1; }  // prompts and messages
  int StatusRow() const { return size_.Rows; }
  // A new size (at least 80 x 25): cells that fit stay, except that the prompt row and the
  // status line move to the new last two rows; new cells are blank light grey on black.
  void Resize(ScreenSize size);

  uint8_t TextAttr = 0x07;

  void SetTextMode();  // clears the screen in light grey on black
  void GotoXY(int x, int y);
  int WhereX() const { return x_; }
  int WhereY() const { return y_; }
  void ClrScr();
  void ClrEol();
  // Writes at the cursor in `TextAttr`: CR, LF, BS and BEL act as controls, the last column
  // wraps to the next row and a line feed or wrap below the last row scrolls the screen up.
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
  // The colours the screen shows in place of the VGA ones (Display::SetPalette).
  void SetPalette(const std::optional<std::array<uint32_t, 16>>& palette) {
    palette_ = palette;
    display_.SetPalette(palette);
  }
  const std::optional<std::array<uint32_t, 16>>& Palette() const { return palette_; }

  void SetCursorShape(CursorShape shape) { shape_ = shape; }
  CursorShape Shape() const { return shape_; }

  // Keyboard and time. Each first shows the screen. A change of the window's size is no
  // key to any of them but ReadKeyOrResize, which reads it as key::Resize. ReadKeyOrResize
  // gives a paste as key::Paste (its text in Paste()); ReadKeyCode, what prompts read, gives
  // its first character as a typed key (the characters of its first line in a text field,
  // see PasteFillsField), controls left out.
  KeyCode ReadKeyCode();
  KeyCode ReadKeyOrResize();
  // The text of the key::Paste ReadKeyOrResize returned last, UTF-8 as the terminal sent it.
  const std::string& Paste() const { return paste_; }
  // While one lives, ReadKeyCode gives a paste's whole first line, for a text field to take;
  // else only its first character, which answers a one-character question.
  class PasteFillsField {
   public:
    explicit PasteFillsField(Console& console) : console_(console), was_(console.pasteFills_) {
      console_.pasteFills_ = true;
    }
    ~PasteFillsField() {
      console_.pasteFills_ = was_;
      console_.pasted_.clear();  // what the field could not take
    }
    PasteFillsField(const PasteFillsField&) = delete;
    PasteFillsField& operator=(const PasteFillsField&) = delete;

   private:
    Console& console_;
    bool was_;
  };
  // The character of the next key; a key whose character byte is 0x00, or 0xE0 with a
  // scan code (a typed 0xE0 has none), reads as 0 and its scan code comes with the next read.
  uint8_t ReadChar();
  // ReadChar that reads a change of the window's size as 0 and then scan::Resize.
  uint8_t ReadCharOrResize();
  // ReadChar for prompts that take only typed characters: an extended key reads as a
  // single 0, its scan code dropped, so a cursor key never types a letter.
  uint8_t ReadTypedChar();
  bool KeyPressed();
  void Wait(int milliseconds);
  // The event of the key key::Mouse that a read returned last (ReadChar: 0, then the
  // scan code scan::Mouse).
  const MouseEvent& Mouse() const { return mouse_; }
  // Shows the screen and waits until a key is pressed or `milliseconds` have passed; true
  // when a key waits.
  bool WaitForKey(int milliseconds);
  void Present();

  // The screen's cell memory, Cols() x Rows() row-major.
  ScreenCell* Cells() {
    TouchAll();
    return cells_.data();
  }
  const ScreenCell* Cells() const { return cells_.data(); }
  ScreenCell& At(int x, int y) {
    touched_[static_cast<size_t>(y - 1)] = 1;
    return cells_[Index(x, y)];
  }
  const ScreenCell& At(int x, int y) const { return cells_[Index(x, y)]; }
  std::string RowText(int y) const;  // the characters of a row, as bytes

  Display& display() { return display_; }

 private:
  void LineFeed();
  void TouchAll() { touched_.assign(static_cast<size_t>(size_.Rows), 1); }
  uint8_t NextChar(bool resizes);
  size_t Index(int x, int y) const { return static_cast<size_t>((y - 1) * size_.Cols + (x - 1)); }

  Display& display_;
  KeySource& keys_;
  ScreenSize size_ = kPageSize;
  std::vector<ScreenCell> cells_;
  std::vector<uint8_t> touched_;  // a flag for each row written since the last Present
  std::optional<KeyCode> ahead_;  // a key KeyPressed took from the source
  MouseEvent aheadMouse_;         // the event of an ahead_ key::Mouse
  std::string aheadPaste_;        // the text of an ahead_ key::Paste
  std::string paste_;
  std::deque<uint8_t> pasted_;  // pasted characters ReadKeyCode has yet to give
  bool pasteFills_ = false;
  int x_ = 1;
  int y_ = 1;
  CursorShape shape_ = CursorShape::Thin;
  int pendingScan_ = -1;
  MouseEvent mouse_;
  bool brightBackgrounds_ = false;
  std::optional<std::array<uint32_t, 16>> palette_;
};

}  // namespace vantorel
