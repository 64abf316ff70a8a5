#pragma once
#include "editor/session.h"
#include "platform/mouse_event.h"

namespace vantorel {

// The mouse on the editing screen. A left press on the image moves the cursor there. A drag
// from it marks a block from the press to the release and opens block mode with it marked;
// in line-drawing, colour-draw, half-block and shading mode it draws along its path, as the
// arrows would, one cell at a time. The wheel scrolls the view three rows. A release without
// a press and other buttons do nothing.
void EditorMouse(Session& s, const MouseEvent& event);
// A key arrived in the middle of a drag: the drag ends where it is, marking nothing.
void EndMouseDrag(Session& s);

}  // namespace vantorel
