#pragma once
#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "codecs/decoded_rows.h"
#include "codecs/row_order.h"
#include "codecs/text_lines.h"
#include "image/image_buffer.h"

namespace vantorel {

// Whether the decoder places `byte` in a cell: all bytes but ESC, tab, form feed and the
// line ends.
bool PlacedAsText(uint8_t byte);

// The attribute after one parameter of a set-attributes sequence (ESC [ ... m).
uint8_t ApplyAnsiAttribute(uint8_t attr, int parameter);

// The parameters of a control sequence: numbers separated by ";" (an empty one is 0, a
// trailing ";" adds none), at most 255 characters of them (further ones are dropped), each
// clamped to 32767. A private marker ("?", "<", "=", ">") makes the whole sequence one to
// ignore, as terminals do with private modes.
class AnsiParameters {
 public:
  static constexpr int kMaxChars = 255;
  static constexpr int kMaxValue = 32767;

  // Digits, ";" and the private markers: the bytes 0x30..0x3F but ":".
  static bool IsParameterByte(uint8_t byte) { return (byte & 0xF0) == 0x30 && byte != ':'; }
  void Clear() {
    count_ = chars_ = current_ = 0;
    digits_ = private_ = false;
  }
  // Takes a byte for which IsParameterByte holds.
  void Take(uint8_t byte) {
    if (byte >= '<') {
      private_ = true;
    } else if (chars_ < kMaxChars) {
      ++chars_;
      if (byte == ';') {
        values_[count_++] = current_;
        current_ = 0;
        digits_ = false;
      } else {
        current_ = std::min(current_ * 10 + (byte - '0'), kMaxValue);
        digits_ = true;
      }
    }
  }
  // The sequence ends: a pending number becomes the last parameter.
  void Close();
  int Count() const { return count_; }
  int operator[](int i) const { return i < count_ ? values_[i] : 0; }
  bool Private() const { return private_; }

 private:
  std::array<int, kMaxChars> values_{};
  int count_ = 0;
  int current_ = 0;  // the number being read
  int chars_ = 0;
  bool digits_ = false;
  bool private_ = false;
};

// ANSI text, shown as a terminal would show it. The cursor commands refer to a 25-row window
// that ends at `Bottom`, the highest row reached so far. Rows are `columns` wide (the image's
// width when 0; characters beyond the image's width are dropped). Reading stops only when a
// character is to be placed below the image's last row. A push parser: Feed the bytes in any
// pieces, then Finish, which clears the blink bit of every cell unless the image is in iCE
// mode. The image must hold blank cells of defaultAttr when decoding begins. Clears and line
// moves only reorder rows, and Finish puts them in order: any input decodes in time
// proportional to its length.
class AnsiDecoder {
 public:
  static constexpr int kMaxValue = AnsiParameters::kMaxValue;  // rows and columns too

  AnsiDecoder(ImageBuffer& image, uint8_t defaultAttr, int columns = 0);
  void Feed(std::string_view bytes);
  // A character given as a glyph, not a byte (a UTF-8 file's ☺ or ←): placed like a byte of
  // text even where its byte would be a control; inside a sequence it is the byte.
  void FeedGlyph(uint8_t ch);
  void Finish();
  bool Done() const { return state_ == State::Done; }
  // The last row a character was placed in or inserted lines pushed content to, and whether
  // a character fell below the image.
  DecodedRows Rows() const { return {std::max(lastPlaced_, used_), cut_}; }

 private:
  enum class State { Text, Escape, Sequence, Done };
  struct Command {
    char final;
    void (AnsiDecoder::*run)();
  };
  static const Command kCommands[];

  void Step(uint8_t byte);
  void TextStep(uint8_t byte);
  size_t FastStep(std::string_view bytes);
  size_t PlaceRun(std::string_view bytes);
  size_t ParameterRun(std::string_view bytes);
  void EndSequence(uint8_t final);
  void Place(uint8_t ch);
  void Placed();
  // Before a character is placed over `under`: whether it is a row end's space (below).
  void NoteRowEndSpace(bool space, const Cell& under);
  void ForgetRowEnd();
  void NextRow();
  void LineEnd();
  // A count: 1 for 0 or a missing parameter.
  int Count(int i) const { return params_[i] == 0 ? 1 : params_[i]; }
  // The cell at column x of row y as decoded so far (x and y within the image).
  Cell CellAt(int x, int y) const;
  // The cells of row y, for writing columns up to toColumn.
  Cell* RowToWrite(int y, int toColumn);
  void PutRowsInOrder();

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
  const int columns_;
  LineEnds ends_;
  State state_ = State::Text;
  int col_ = 1;  // a TAB can take it past the row's end; the next character wraps
  int row_ = 1;  // can pass the last row by line ends and cursor commands; nothing goes there
  int savedCol_ = 1, savedRow_ = 1;
  int bottom_ = 25;
  int used_ = 0;  // rows below it hold blank cells only
  int lastPlaced_ = 0;
  bool cut_ = false;
  // A row that reached the last column may end with ESC[0m, a space and ESC[D, so that a
  // terminal waiting in its last column wraps too: the space lands in the first column of
  // the row the wrap entered, and the ESC[D right after it puts back what was there.
  struct RowEndSpace {
    int row;
    Cell under;
    int used, lastPlaced;
  };
  std::optional<RowEndSpace> rowEndSpace_;
  bool wrapped_ = false;  // the last character placed wrapped; colour changes since
  uint8_t attr_;
  AnsiParameters params_;
  RowOrder order_;
  std::vector<int> written_;  // for each stored row, the last column that may not be blank
};

// Fills an image that the caller has cleared to blank cells of defaultAttr from the bytes of
// a file whose rows are `columns` wide (0: the image's width).
DecodedRows DecodeAnsiFile(ImageBuffer& image, std::string_view bytes, uint8_t defaultAttr,
                           int columns = 0);

}  // namespace vantorel
