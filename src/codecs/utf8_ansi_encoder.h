#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "codecs/codec.h"
#include "image/image_buffer.h"

namespace vantorel {

// The set-attributes codes of a run of ANSI bytes written again with 24-bit colours: the
// exact VGA colour of each foreground and background (bright ones included, so no bold),
// blink kept as SGR 5, and in an iCE image a bright background as its colour. The reader's
// colours are tracked from `attr` (the attribute the reader is in), and after a reset the
// first character gets both colours, so that no cell shows the terminal's own.
class TrueColourCodes {
 public:
  explicit TrueColourCodes(bool ice) : ice_(ice) {}
  // The code that replaces the set-attributes sequence whose parameters are `parameters`.
  std::string Replace(std::string_view parameters);
  // What to write before a character: the colours, after a bare reset.
  std::string BeforeCharacter();

 private:
  std::string Colours(bool foreground, bool background) const;

  const bool ice_;
  uint8_t attr_ = 0x07;
  bool terminalColours_ = true;  // the reader is in its own colours (the start, a bare reset)
};

// The UTF-8 ANSI file of the request's rectangle: the ANSI file's bytes with each character
// written as its Unicode glyph (character 0 as a space), with 24-bit colour codes when the
// request asks for them.
EncodedFile EncodeUtf8Ansi(const ImageBuffer& image, const EncodeRequest& request);

}  // namespace vantorel
