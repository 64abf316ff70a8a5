#pragma once
#include "editor/direction.h"
#include "editor/session.h"

namespace vantorel {

// One cursor step toward `d` as the arrow keys and the mouse's drawing drags take it: up and
// down go by half rows in half-block mode. In the drawing modes the step draws, a run of
// steps being one undo step: line drawing before the cursor moves, the colour-draw paint or
// the pen's after it. The half-block and shading brushes take the place of the other two
// modes.
void ArrowStep(Session& s, Direction d);

}  // namespace vantorel
