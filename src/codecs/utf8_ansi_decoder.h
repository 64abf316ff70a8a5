#pragma once
#include <cstdint>
#include <string_view>

#include "codecs/decoded_rows.h"
#include "image/image_buffer.h"

namespace vantorel {

// Whether ANSI bytes are UTF-8 text of code page 437's glyphs: the bytes before the SAUCE
// metadata are valid UTF-8, hold at least one multi-byte sequence, and at least nine in ten
// of their characters above U+007F are glyphs of the code page. Code page 437 art rarely
// passes: its pairs that happen to be valid UTF-8 (DB B0) decode to characters outside it.
bool LooksLikeUtf8Ansi(std::string_view bytes);

// The ANSI decoder's image of a UTF-8 file: each character is read as the code page 437 byte
// whose glyph it is (a character outside the code page as "?", counted in unknownGlyphs;
// a byte that is not UTF-8 as itself). The ASCII range keeps its meaning, ESC included; the
// glyphs of the control bytes (☺, ←, ♪ ...) are placed as characters. The image grows up to
// `rows` rows as the ANSI decoder's does.
DecodedRows DecodeUtf8AnsiFile(ImageBuffer& image, std::string_view bytes, uint8_t defaultAttr,
                               int columns = 0, int rows = 0);

}  // namespace vantorel
