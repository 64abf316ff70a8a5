#include "block/block_mode.h"

// Placeholder until this command is built.

namespace vantorel {

void BlockCommand(Session&) {}
uint8_t SwapColors(uint8_t attr) {
  return static_cast<uint8_t>((attr & 0x88) | ((attr & 0x07) << 4) | ((attr & 0x70) >> 4));
}

}  // namespace vantorel
