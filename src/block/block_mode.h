#pragma once
#include <cstdint>

#include "editor/session.h"

namespace vantorel {

// Alt-B: marks a block and runs the Block Options menu.
void BlockCommand(Session& s);
// Foreground and background colour bits exchanged; intensity and blink kept.
uint8_t SwapColors(uint8_t attr);

}  // namespace vantorel
