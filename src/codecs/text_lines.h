#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vantorel {

// What one byte of a text file is to its reader. The line ends are CR LF, a lone CR and a
// lone LF; the byte 26 ends the text.
enum class TextByte { Char, LineEnd, Nothing, End };

// The one line reader of every text file the program reads (images, settings, listings),
// as a push classifier so that the decoders can take their bytes in any number of pieces.
class LineEnds {
 public:
  TextByte Classify(uint8_t byte) {
    if (state_ == State::Ended) return TextByte::End;
    const bool afterCr = state_ == State::AfterCr;
    state_ = State::InLine;
    switch (byte) {
      case 26: state_ = State::Ended; return TextByte::End;
      case '\r': state_ = State::AfterCr; return TextByte::LineEnd;
      case '\n': return afterCr ? TextByte::Nothing : TextByte::LineEnd;
      default: return TextByte::Char;
    }
  }
  bool Ended() const { return state_ == State::Ended; }
  // How many leading bytes are ordinary characters; they count as read. Lets a reader take
  // a run of characters at once.
  size_t CharRun(std::string_view bytes) {
    if (state_ == State::Ended) return 0;
    size_t n = 0;
    while (n < bytes.size() && IsChar(static_cast<uint8_t>(bytes[n]))) ++n;
    if (n > 0) state_ = State::InLine;
    return n;
  }
  // Ordinary characters (IsChar) were read without Classify.
  void TookChars() {
    if (state_ == State::AfterCr) state_ = State::InLine;
  }
  static constexpr bool IsChar(uint8_t byte) { return byte != '\r' && byte != '\n' && byte != 26; }

 private:
  enum class State { InLine, AfterCr, Ended };
  State state_ = State::InLine;
};

// The lines of a whole text file: the bytes before any SAUCE record (sauce.h), split by
// LineEnds. A text ending in a line end has no empty line after it. With maxLength, each
// line keeps its first maxLength characters and the rest of it is skipped.
std::vector<std::string> SplitTextLines(std::string_view bytes,
                                        size_t maxLength = std::string::npos);

// The line length that the settings and listing readers take.
inline constexpr size_t kTextLinePiece = 255;

}  // namespace vantorel
