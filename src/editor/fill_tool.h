#pragma once
#include "editor/session.h"

namespace vantorel {

// Alt-G: fills the region of the cell under the cursor (editor/flood_fill.h). Row 24 asks
// what to fill with; a click on the image meanwhile moves the cursor, and the fill, there.
// C)haracter and B)oth then ask for the character. In the half-block brush it paints the
// region of the half under the cursor in the foreground colour, asking nothing. In mirror
// mode the region of the mirrored cell is filled too.
void FillCommand(Session& s);

}  // namespace vantorel
