#pragma once
#include <cstdint>

#include "editor/direction.h"
#include "editor/session.h"

namespace vantorel {

// A box character as line drawing sees it: Set 1..4 its style (5 a cross, whose Key is its
// style), Key 1..10 its shape's place in a style.
struct BoxClass {
  uint8_t Set = 0;  // 0..5
  uint8_t Key = 0;  // 0..10
  // BoxShape bits: 1 left, 2 down, 4 right, 8 up, 0x10 double horizontal, 0x20 double vertical.
  uint8_t Shape = 0;
};

BoxClass ClassifyBoxChar(uint8_t ch);
uint8_t ExtendShape(uint8_t directionBit, uint8_t shape, int style);
uint8_t BoxCharFor(uint8_t shape);
// The stroke bits (0x10, 0x20) of line style 1..4: single, double, double across, double down.
uint8_t StyleStrokes(int style);
// The box piece joining the directions of `connections` (BoxShape bits 1..8) in line style
// 1..4; a space for fewer than two directions.
uint8_t StyledBoxChar(uint8_t connections, int style);
int LineStyle(const Session& s);
// One drawing step toward `direction`, run before the cursor step of the same arrow.
void LineDrawStep(Session& s, Direction direction);

}  // namespace vantorel
