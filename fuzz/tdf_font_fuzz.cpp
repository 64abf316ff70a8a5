// The TDF font reader on any bytes: no crash, an error or at least one font, every glyph
// within its declared size, and each font's text drawing within its own cells.
#include <string>

#include "codecs/tdf_font.h"
#include "codecs/tdf_text.h"
#include "fuzz_check.h"

using namespace vantorel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const TdfFile file = ReadTdfFile(fuzz::Bytes(data, size));
  fuzz::Check(file.Error.empty() != file.Fonts.empty(), "an error or fonts");
  std::string text = " ";
  for (int ch = '!'; ch <= '~'; ++ch) text += static_cast<char>(ch);
  BoxCharsByJoins boxes{};
  for (const TdfFont& font : file.Fonts) {
    for (const auto& glyph : font.Glyphs) {
      if (!glyph) continue;
      fuzz::Check(glyph->Width <= kTdfMaxWidth && glyph->Height <= kTdfMaxHeight, "glyph size");
      fuzz::Check(static_cast<int>(glyph->Rows.size()) - glyph->DescenderRows <= glyph->Height,
                  "rows within the height");
      for (const auto& row : glyph->Rows)
        fuzz::Check(static_cast<int>(row.size()) <= glyph->Width, "rows within the width");
    }
    const TextDrawing drawing = DrawTdfText(font, text, 0x07, boxes);
    fuzz::Check(drawing.Cells.size() == static_cast<size_t>(drawing.Width) * drawing.Height,
                "the drawing's cells");
  }
  return 0;
}
