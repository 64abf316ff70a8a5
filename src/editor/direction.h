#pragma once
#include <cstdint>

#include "pc/key_codes.h"

namespace vantorel {

// The direction of a cursor step. Line drawing indexes its tables in this order.
enum class Direction { None, Left, Down, Right, Up };

// The column and row offsets of one step toward `d`.
constexpr int DeltaX(Direction d) {
  return d == Direction::Left ? -1 : d == Direction::Right ? 1 : 0;
}
constexpr int DeltaY(Direction d) { return d == Direction::Up ? -1 : d == Direction::Down ? 1 : 0; }

constexpr Direction OppositeOf(Direction d) {
  switch (d) {
    case Direction::Left: return Direction::Right;
    case Direction::Right: return Direction::Left;
    case Direction::Up: return Direction::Down;
    case Direction::Down: return Direction::Up;
    case Direction::None: return Direction::None;
  }
  return Direction::None;
}

// The direction of an arrow key's scan code; None for every other key.
constexpr Direction DirectionOfArrow(uint8_t scanCode) {
  switch (scanCode) {
    case scan::Left: return Direction::Left;
    case scan::Down: return Direction::Down;
    case scan::Right: return Direction::Right;
    case scan::Up: return Direction::Up;
    default: return Direction::None;
  }
}

}  // namespace vantorel
