#include "editor/line_draw.h"

#include <array>

#include "editor/char_sets.h"

namespace vantorel {

namespace {

constexpr uint8_t kLeft = 0x01, kDown = 0x02, kRight = 0x04, kUp = 0x08;
constexpr uint8_t kConnections = 0x0F;
constexpr uint8_t kDoubleHorizontal = 0x10, kDoubleVertical = 0x20;
constexpr int kCrossKey = 11;

// The connections of the box character on key 1..10 of sets 1..4.
constexpr std::array<uint8_t, 11> kKeyConnections = {
    0,
    kRight | kDown,          // 1 corner top-left
    kLeft | kDown,           // 2 corner top-right
    kUp | kRight,            // 3 corner bottom-left
    kUp | kLeft,             // 4 corner bottom-right
    kLeft | kRight,          // 5 horizontal
    kUp | kDown,             // 6 vertical
    kUp | kDown | kRight,    // 7 tee right
    kUp | kDown | kLeft,     // 8 tee left
    kLeft | kRight | kUp,    // 9 tee up
    kLeft | kRight | kDown,  // 10 tee down
};

// The key of the character with exactly these connections; 11 is the cross of set 5.
// Shapes with fewer than two connections are never looked up.
constexpr std::array<uint8_t, 16> ShapeKeyTable = {
    0, 0, 0, 2, 0, 5, 1, 10, 0, 4, 6, 8, 3, 9, 7, kCrossKey,
};

// The stroke bits of a style, numbered like sets 1..4 (and the cross keys of set 5).
constexpr uint8_t StyleBits(int style) {
  uint8_t bits = 0;
  if (style == 2 || style == 3) bits |= kDoubleHorizontal;
  if (style == 2 || style == 4) bits |= kDoubleVertical;
  return bits;
}

constexpr int StyleOfBits(uint8_t shape) {
  const bool horizontal = shape & kDoubleHorizontal, vertical = shape & kDoubleVertical;
  if (horizontal && vertical) return 2;
  if (horizontal) return 3;
  if (vertical) return 4;
  return 1;
}

constexpr std::array<Direction, 4> kDirections = {Direction::Left, Direction::Down,
                                                  Direction::Right, Direction::Up};

// The place of a direction in the tables below, which hold one entry per Direction.
constexpr size_t Index(Direction d) { return static_cast<size_t>(d); }

constexpr uint8_t DirectionBit(Direction d) { return static_cast<uint8_t>(1 << (Index(d) - 1)); }

constexpr uint8_t Opposite(uint8_t bit) {
  return static_cast<uint8_t>(((bit & 0x0C) >> 2) | ((bit & 0x03) << 2));
}

constexpr bool IsHorizontal(uint8_t bit) { return bit & (kLeft | kRight); }

// The corner key a straight centre piece turns into before it is extended toward
// `direction`, or 0 when it stays straight. A piece joined on both sides along its axis
// stays straight (and becomes a tee); a piece that joins nothing turns according to the
// direction of the last cursor step. `conn`: the piece's joins, by Direction.
int TurnKey(const BoxClass& centre, const std::array<bool, 5>& conn, Direction direction,
            Direction lastDirection) {
  const bool left = conn[Index(Direction::Left)], down = conn[Index(Direction::Down)];
  const bool right = conn[Index(Direction::Right)], up = conn[Index(Direction::Up)];
  const bool vertical = direction == Direction::Down || direction == Direction::Up;
  if (centre.Key == 5 && vertical && !(left && right)) {
    const bool toDown = direction == Direction::Down;
    int k = toDown ? (left ? 2 : 1) : (left ? 4 : 3);
    if (!left && !right) {
      switch (lastDirection) {
        case Direction::Down:
        case Direction::Up: k = 0; break;
        case Direction::Left: k = toDown ? 1 : 3; break;
        case Direction::Right: k = toDown ? 2 : 4; break;
        case Direction::None: break;
      }
    }
    return k;
  }
  if (centre.Key == 6 && !vertical && !(down && up)) {
    const bool toLeft = direction == Direction::Left;
    int k = toLeft ? (up ? 4 : 2) : (up ? 3 : 1);
    if (!down && !up) {
      switch (lastDirection) {
        case Direction::Left:
        case Direction::Right: k = 0; break;
        case Direction::Down: k = toLeft ? 4 : 3; break;
        case Direction::Up: k = toLeft ? 2 : 1; break;
        case Direction::None: break;
      }
    }
    return k;
  }
  return 0;
}

}  // namespace

BoxClass ClassifyBoxChar(uint8_t ch) {
  BoxClass found;
  // Last match wins: the characters that stand in two sets count as the later one.
  for (int set = 1; set <= 5; ++set) {
    const int keys = set == 5 ? 4 : 10;
    for (int key = 1; key <= keys; ++key) {
      if (CharOf(set, key) == ch) {
        found.Set = static_cast<uint8_t>(set);
        found.Key = static_cast<uint8_t>(key);
      }
    }
  }
  if (found.Set == 5) {
    found.Shape = static_cast<uint8_t>(kConnections | StyleBits(found.Key));
  } else if (found.Set != 0) {
    found.Shape = static_cast<uint8_t>(kKeyConnections[found.Key] | StyleBits(found.Set));
  }
  return found;
}

uint8_t ExtendShape(uint8_t directionBit, uint8_t shape, int style) {
  const bool horizontal = IsHorizontal(directionBit);
  if (shape == 0) shape = horizontal ? (kLeft | kRight) : (kUp | kDown);
  // Only the stroke style of the axis being drawn along changes.
  const uint8_t axis = horizontal ? kDoubleHorizontal : kDoubleVertical;
  const uint8_t joined = static_cast<uint8_t>(shape | directionBit);
  return static_cast<uint8_t>((joined & ~axis) | (StyleBits(style) & axis));
}

uint8_t BoxCharFor(uint8_t shape) {
  const int key = ShapeKeyTable[shape & kConnections];
  const int style = StyleOfBits(shape);
  return key == kCrossKey ? CharOf(5, style) : CharOf(style, key);
}

uint8_t StyleStrokes(int style) { return StyleBits(style); }

int LineStyle(const Session& s) {
  return s.state.CharSet >= 1 && s.state.CharSet <= 4 ? s.state.CharSet : 1;
}

void LineDrawStep(Session& s, Direction direction) {
  const int x = s.state.CursorX, y = s.state.CursorY;

  std::array<BoxClass, 5> around;  // the neighbours, by Direction
  for (Direction d : kDirections) {
    const int nx = x + DeltaX(d), ny = y + DeltaY(d);
    around[Index(d)] = ClassifyBoxChar(s.image.Contains(nx, ny) ? s.image.At(nx, ny).Char : 0);
  }
  Cell& centreCell = s.image.At(x, y);
  BoxClass centre = ClassifyBoxChar(centreCell.Char);

  std::array<bool, 5> conn{};
  for (Direction d : kDirections) {
    const uint8_t bit = DirectionBit(d);
    conn[Index(d)] = (centre.Shape & bit) && (around[Index(d)].Shape & Opposite(bit));
  }

  if (direction == Direction::None) return;
  const int tx = x + DeltaX(direction), ty = y + DeltaY(direction);
  if (!s.image.Contains(tx, ty)) return;
  const int style = LineStyle(s);

  // A straight piece turned into a corner of its own set keeps the style of its stroke.
  const int turn = TurnKey(centre, conn, direction, s.state.LastDirection);
  if (turn != 0) centre = ClassifyBoxChar(CharOf(centre.Set, turn));

  const uint8_t move = DirectionBit(direction);
  if (centre.Shape != 0) centreCell.Char = BoxCharFor(ExtendShape(move, centre.Shape, style));
  const uint8_t target = ExtendShape(Opposite(move), around[Index(direction)].Shape, style);
  s.image.At(tx, ty) = Cell{BoxCharFor(target), s.state.CurrentAttr};
}

}  // namespace vantorel
