#include "editor/line_draw.h"

// Placeholder until this command is built.

namespace vantorel {

BoxClass ClassifyBoxChar(uint8_t) { return {}; }
uint8_t ExtendShape(uint8_t, uint8_t shape, int) { return shape; }
uint8_t BoxCharFor(uint8_t) { return ' '; }
int LineStyle(const Session&) { return 1; }
void LineDrawStep(Session&, uint8_t) {}

}  // namespace vantorel
