#pragma once
#include <cstdint>

#include "editor/session.h"
#include "image/image_buffer.h"

namespace vantorel {

// The shading brush steps a cell through the shades space, ░, ▒, ▓, █.

// The cell `steps` shades up (down when negative, stopping at a space and at █), in the
// foreground of `attr` over the cell's own background. A character that is no shade counts
// as the space.
Cell Shaded(Cell cell, int steps, uint8_t attr);

// On with the pen lifted (the half-block brush off); off again.
void ToggleShadingBrush(Session& s);
// The cell under the cursor one shade up or down.
void ShadeUp(Session& s);
void ShadeDown(Session& s);
// The pen down, shading the cell under the cursor up.
void PutShadingPenDown(Session& s);

}  // namespace vantorel
