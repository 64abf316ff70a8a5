#pragma once
#include <cstdint>

#include "editor/session.h"
#include "editor/view_position.h"
#include "image/image_buffer.h"

namespace vantorel::testing {

// A cell for each place that differs from its neighbours' and from those of any view: the
// column in the character, the row in the attribute (without bit 7, so never blinking).
inline Cell Pattern(int x, int y) {
  return Cell{static_cast<uint8_t>(x), static_cast<uint8_t>(y % 128)};
}

// The session's image becomes width x height cells of Pattern, the cursor on (1, 1).
inline void UsePatternImage(Session& s, int width, int height) {
  s.image = ImageBuffer(width, height, s.BlankCell());
  for (int y = 1; y <= height; ++y) {
    for (int x = 1; x <= width; ++x) s.image.At(x, y) = Pattern(x, y);
  }
  MoveCursorTo(s, 1, 1);
}

}  // namespace vantorel::testing
