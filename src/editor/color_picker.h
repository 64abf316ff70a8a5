#pragma once
#include <cstdint>

#include "editor/session.h"

namespace vantorel {

// The full-screen choice of an attribute by number; returns the new attribute. With iCE
// colours (`ice`) there are sixteen backgrounds.
uint8_t ColorPicker(Session& s, uint8_t attr, bool ice);

}  // namespace vantorel
