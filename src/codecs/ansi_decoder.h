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

// The attribute after one parameter of a set-attributes sequence (ESC [ ... m). SGR 5 and
// the bright backgrounds 100..107 set bit 7 (blink, or a bright background in iCE mode),
// SGR 25 clears it; 90..97 are the bright foregrounds.
uint8_t ApplyAnsiAttribute(uint8_t attr, int parameter);

// The parameters of a control sequence: numbers separated by ";" or ":" (an empty one is 0,
// a trailing separator adds none), at most 255 characters of them (further ones are
// dropped), each clamped to 32767. A ":" joins a number to the one before it, as in the
// colour codes 38:2:R:G:B. A private marker ("?", "<", "=", ">") makes the sequence a
// private one, which the decoder reads only for the iCE switch (ESC[?33h and ESC[?33l).
class AnsiParameters {
 public:
  static constexpr int kMaxChars = 255;
  static constexpr int kMaxValue = 32767;

  // Digits, ";", ":" and the private markers: the bytes 0x30..0x3F.
  static bool IsParameterByte(uint8_t byte) { return (byte & 0xF0) == 0x30; }
  void Clear() {
    count_ = chars_ = current_ = 0;
    digits_ = private_ = joined_ = false;
  }
  // Takes a byte for which IsParameterByte holds.
  void Take(uint8_t byte) {
    if (byte >= '<') {
      private_ = true;
    } else if (chars_ < kMaxChars) {
      ++chars_;
      if (byte == ';' || byte == ':') {
        Push();
        joined_ = byte == ':';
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
  // Whether parameter i came after a ":".
  bool Joined(int i) const { return i < count_ && joinedToPrevious_[i]; }
  bool Private() const { return private_; }

 private:
  void Push() {
    joinedToPrevious_[count_] = joined_;
    values_[count_++] = current_;
    current_ = 0;
    digits_ = false;
  }

  std::array<int, kMaxChars> values_{};
  std::array<bool, kMaxChars> joinedToPrevious_{};
  int count_ = 0;
  int current_ = 0;  // the number being read
  int chars_ = 0;
  bool digits_ = false;
  bool private_ = false;
  bool joined_ = false;  // the number being read follows a ":"
};

// ANSI text, shown as a terminal would show it. The cursor commands refer to a 25-row window
// that ends at `Bottom`, the highest row reached so far. Rows are `columns` wide (the image's
// width when 0; characters beyond the image's width are dropped). The image is `rows` rows
// tall to the decoder when that is more than its height: it grows, with blank cells of
// defaultAttr, as far down as rows are written. Reading stops only when a character is to be
// placed below the image's last row. A push parser: Feed the bytes in any
// pieces, then Finish. Colours of the 256-colour and 24-bit codes are rounded to the nearest
// of the 16 (backgrounds of 8, or of 16 in iCE mode). An image without a SAUCE record takes
// its iCE mode from the file's last ESC[?33h or ESC[?33l, else turns it on when the file asks
// for a bright background, else keeps the mode it had. The image must hold blank cells of
// defaultAttr when decoding begins. Clears and line
// moves only reorder rows, and Finish puts them in order: any input decodes in time
// proportional to its length.
class AnsiDecoder {
 public:
  static constexpr int kMaxValue = AnsiParameters::kMaxValue;  // rows and columns too

  AnsiDecoder(ImageBuffer& image, uint8_t defaultAttr, int columns = 0, int rows = 0);
  void Feed(std::string_view bytes);
  // A character given as a glyph, not a byte (a UTF-8 file's ☺ or ←): placed like a byte of
  // text even where its byte would be a control; inside a sequence it is the byte.
  void FeedGlyph(uint8_t ch);
  void Finish();
  bool Done() const { return state_ == State::Done; }
  // The last row a character was placed in or inserted lines pushed content to, and whether
  // a character fell below the image.
  DecodedRows Rows() const { return {std::max(lastPlaced_, used_), cut_, rounded_}; }
  // Where the next character goes (either may lie past the image).
  int CursorRow() const { return row_; }
  int CursorColumn() const { return col_; }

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
  // The colour code of parameters from..: 38 or 48 followed by 5;N or 2;R;G;B (or their
  // ":" forms); returns the index of its last parameter.
  int SetExtendedColour(int from);
  void SetColour(bool background, int pcColour, bool rounded);
  void SwitchIce(uint8_t final);
  bool AttrRounded() const { return foregroundRounded_ || backgroundRounded_; }
  bool IceNow() const;
  void SaveCursor();
  void RestoreCursor();

  ImageBuffer& image_;
  const Cell blank_;
  const int columns_;
  const int rows_;  // the image's last row to the decoder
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
  // attr_'s colours were rounded from a 256-colour or 24-bit code.
  bool foregroundRounded_ = false, backgroundRounded_ = false;
  int rounded_ = 0;                // characters placed in such a colour
  std::optional<bool> iceSwitch_;  // the last ESC[?33h (on) or ESC[?33l (off)
  bool brightBackground_ = false;  // a bright background was asked for
  AnsiParameters params_;
  RowOrder order_;
  std::vector<int> written_;  // for each stored row, the last column that may not be blank
};

// Fills an image that the caller has cleared to blank cells of defaultAttr from the bytes of
// a file whose rows are `columns` wide (0: the image's width); the image grows up to `rows`
// rows as the decoder above says.
DecodedRows DecodeAnsiFile(ImageBuffer& image, std::string_view bytes, uint8_t defaultAttr,
                           int columns = 0, int rows = 0);

}  // namespace vantorel
