#pragma once
#include "editor/session.h"

namespace vantorel {

// The half-block brush: the cursor addresses the upper or lower half of a cell and paints
// it in the foreground colour, keeping the other half.

// On, at the upper half with the pen lifted (the shading brush off); off again.
void ToggleHalfBlockMode(Session& s);
// Half a row: the upper half of a row follows the lower half of the row above.
void HalfStepUp(Session& s);
void HalfStepDown(Session& s);
// The half under the cursor in the current foreground colour.
void PaintHalf(Session& s);
// The pen down, painting where the cursor is.
void PutPenDown(Session& s);
// The colour of the half under the cursor as the foreground.
void GrabHalfColour(Session& s);

}  // namespace vantorel
