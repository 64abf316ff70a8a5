#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "editor/image_buffer.h"
#include "files/text_lines.h"

namespace vantorel {

// The attribute after one parameter of a set-attributes sequence (ESC [ ... m).
uint8_t ApplyAnsiAttribute(uint8_t attr, int parameter);

// ANSI text, shown as a terminal would show it. The cursor commands refer to a 25-row window
// that ends at `Bottom`, the highest row reached so far. Reading stops only when a character
// is to be placed below row 200. A push parser: Feed the bytes in any pieces, then Finish,
// which clears the blink bit of every cell.
class AnsiDecoder {
 public:
  static constexpr int kMaxParamChars = 255;  // further parameter characters are dropped
  static constexpr int kMaxValue = 32767;     // larger numbers are clamped to it

  AnsiDecoder(ImageBuffer& image, uint8_t defaultAttr);
  void Feed(std::string_view bytes);
  void Finish();
  bool Done() const { return state_ == State::Done; }

 private:
  enum class State { Text, Escape, Sequence, Done };
  struct Command {
    char final;
    void (AnsiDecoder::*run)();
  };
  static const Command kCommands[];

  void Step(uint8_t byte);
  void TextStep(uint8_t byte);
  void SequenceStep(uint8_t byte);
  void StartSequence();
  void EndSequence(uint8_t final);
  void Place(uint8_t ch);
  void NextRow();
  void LineEnd();
  int Param(int i) const { return i < paramCount_ ? params_[i] : 0; }
  int Count(int i) const { return Param(i) == 0 ? 1 : Param(i); }
  void BlankRows(int first, int last);

  void CursorPosition();
  void CursorUp();
  void CursorDown();
  void CursorRight();
  void CursorLeft();
  void ClearScreen();
  void ClearToEndOfLine();
  void InsertLines();
  void DeleteLines();
  void SetAttributes();
  void SaveCursor();
  void RestoreCursor();

  ImageBuffer& image_;
  const Cell blank_;
  LineEnds ends_;
  State state_ = State::Text;
  int col_ = 1;  // a TAB can take it past 80; the next character then goes to the next row
  int row_ = 1;  // can pass 200 by line ends and cursor commands; nothing is placed there
  int savedCol_ = 1, savedRow_ = 1;
  int bottom_ = 25;
  uint8_t attr_;

  std::array<int, kMaxParamChars> params_{};
  int paramCount_ = 0;
  int paramChars_ = 0;
  int current_ = 0;           // the parameter being read
  bool currentDigits_ = false;
  bool private_ = false;      // a "?", "<", "=" or ">" came: the sequence is ignored
};

// Fills an image that the caller has cleared to blank cells from the bytes of a file.
void DecodeAnsiFile(ImageBuffer& image, std::string_view bytes, uint8_t defaultAttr);

}  // namespace vantorel
