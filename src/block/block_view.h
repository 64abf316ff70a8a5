#pragma once
#include <cstdint>

#include "editor/session.h"

namespace vantorel {

// Every picture block mode shows on the view's screen rows is one of these, derived whole from
// the buffers and rectangles of the moment; the terminal sends only the cells that changed.

// The view's image rows from TopLine on of `source`.
void DrawView(Session& s, const ImageBuffer& source);
// The same, with the cells of columns x1..x2 and rows y1..y2 in swapped colours.
void DrawViewHighlighted(Session& s, const ImageBuffer& source, int x1, int x2, int y1, int y2);
// `under`, with the cells of `block` taken from `over` floating over it in swapped
// colours, their upper-left corner at (x, y).
void DrawFloatingBlock(Session& s, const ImageBuffer& under, const ImageBuffer& over,
                       const BlockRect& block, int x, int y);

// "(column,row)" of `within`, the image the view shows, over the start of the status line.
void WriteCoordinates(Session& s, const ImageBuffer& within);

}  // namespace vantorel
