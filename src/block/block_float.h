#pragma once
#include <cstdint>

#include "editor/session.h"

namespace vantorel {

// One move of a floating rectangle `width` columns wide and `height` rows high whose
// upper-left corner is the cursor, for the extended key `scan` (arrows, Home, End, PgUp,
// PgDn; other keys do nothing). The rectangle stays inside `within`, the image the view
// shows, and the view scrolls only to keep its bottom edge on screen. ScreenCol follows
// CursorX.
void MoveFloating(Session& s, const ImageBuffer& within, uint8_t scan, int width, int height);

}  // namespace vantorel
