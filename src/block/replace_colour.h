#pragma once
#include "editor/session.h"

namespace vantorel {

// Every cell of the rectangle x1..x2, y1..y2 whose foreground (or background, with
// `foreground` false) is colour `from` gets colour `to` there; its other colour, its blink
// and its character stay.
void ReplaceColour(ImageBuffer& image, const BlockRect& block, bool foreground, int from, int to);

// The block menu's Replace Colour: "F)oreground B)ackground" on the prompt row, then the
// colour to replace and the colour it becomes, each chosen with the colour picker (its
// foreground answer for a foreground, its background answer for a background).
void ReplaceColourInBlock(Session& s, const BlockRect& block);

}  // namespace vantorel
