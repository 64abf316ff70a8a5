#pragma once
#include <cstdint>
#include <string_view>

#include "codecs/tdf_text.h"
#include "editor/session.h"

namespace vantorel {

// `text` drawn in `font`: block and outline fonts in `attr`, outline pieces in line style
// 1..4 (editor/line_draw.h).
TextDrawing DrawLogo(const TdfFont& font, std::string_view text, uint8_t attr, int lineStyle);
// Puts the drawn cells of `drawing` into `image`, its top-left cell at (x, y); true when some
// fell outside the image and were cut.
bool PlaceDrawing(ImageBuffer& image, const TextDrawing& drawing, int x, int y);

// Alt-W: a font chosen from the fonts found (files/font_list.h), the last one first; the
// text typed on the prompt row; the drawing shown at the cursor, moved with the arrows,
// placed with Enter (one change of the image) or given up with Esc.
void LogoText(Session& s);

}  // namespace vantorel
