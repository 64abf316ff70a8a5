#include "editor/line_draw.h"

#include <array>
#include <bit>

namespace vantorel {

namespace {

constexpr uint8_t kLeft = 0x01, kDown = 0x02, kRight = 0x04, kUp = 0x08;
constexpr uint8_t kConnections = 0x0F;
constexpr uint8_t kDoubleHorizontal = 0x10, kDoubleVertical = 0x20;
constexpr int kCrossKey = 11;

// Line drawing's own box pieces, whatever the F-keys' sets hold: styles 1..4 (single,
// double, double horizontal, double vertical) in the key order of their shapes below, and
// the cross of each style.
constexpr std::array<std::array<uint8_t, 10>, 4> kBoxPieces = {{
    {0xDA, 0xBF, 0xC0, 0xD9, 0xC4, 0xB3, 0xC3, 0xB4, 0xC1, 0xC2},
    {0xC9, 0xBB, 0xC8, 0xBC, 0xCD, 0xBA, 0xCC, 0xB9, 0xCA, 0xCB},
    {0xD5, 0xB8, 0xD4, 0xBE, 0xCD, 0xB3, 0xC6, 0xB5, 0xCF, 0xD1},
    {0xD6, 0xB7, 0xD3, 0xBD, 0xC4, 0xBA, 0xC7, 0xB6, 0xD0, 0xD2},
}};
constexpr std::array<uint8_t, 4> kCrosses = {0xC5, 0xCE, 0xD8, 0xD7};

// The piece of `style` on `key`, kCrossKey being the cross.
constexpr uint8_t PieceOf(int style, int key) {
  return key == kCrossKey ? kCrosses[style - 1] : kBoxPieces[style - 1][key - 1];
}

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

// The corner key a straight piece being entered from `from` turns into: one whose far end
// joins nothing while its near end does, so that the line turns there (a stroke that comes
// back to its start closes the corner). 0 when it stays straight and becomes a tee.
int EnteredTurnKey(const BoxClass& piece, const std::array<bool, 5>& conn, Direction from) {
  const bool left = conn[Index(Direction::Left)], down = conn[Index(Direction::Down)];
  const bool right = conn[Index(Direction::Right)], up = conn[Index(Direction::Up)];
  const bool vertical = from == Direction::Down || from == Direction::Up;
  if (piece.Key == 5 && vertical && left != right) {
    const bool fromDown = from == Direction::Down;
    return fromDown ? (left ? 2 : 1) : (left ? 4 : 3);
  }
  if (piece.Key == 6 && !vertical && up != down) {
    const bool fromLeft = from == Direction::Left;
    return fromLeft ? (up ? 4 : 2) : (up ? 3 : 1);
  }
  return 0;
}

// Which of its sides the piece at (x, y) joins to a neighbour, by Direction.
std::array<bool, 5> Joins(const Session& s, int x, int y, const BoxClass& piece) {
  std::array<bool, 5> conn{};
  for (Direction d : kDirections) {
    const uint8_t bit = DirectionBit(d);
    const int nx = x + DeltaX(d), ny = y + DeltaY(d);
    const uint8_t ch = s.image.Contains(nx, ny) ? s.image.At(nx, ny).Char : 0;
    conn[Index(d)] = (piece.Shape & bit) && (ClassifyBoxChar(ch).Shape & Opposite(bit));
  }
  return conn;
}

}  // namespace

BoxClass ClassifyBoxChar(uint8_t ch) {
  BoxClass found;
  // Last match wins: the characters that stand in two styles count as the later one; the
  // crosses count as set 5, their key the style.
  for (int style = 1; style <= 4; ++style) {
    for (int key = 1; key <= 10; ++key) {
      if (PieceOf(style, key) == ch) {
        found.Set = static_cast<uint8_t>(style);
        found.Key = static_cast<uint8_t>(key);
      }
    }
  }
  for (int style = 1; style <= 4; ++style) {
    if (PieceOf(style, kCrossKey) == ch) {
      found.Set = 5;
      found.Key = static_cast<uint8_t>(style);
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
  return PieceOf(style, key);
}

uint8_t StyledBoxChar(uint8_t connections, int style) {
  if (std::popcount(static_cast<unsigned>(connections & kConnections)) < 2) return ' ';
  return BoxCharFor(static_cast<uint8_t>((connections & kConnections) | StyleBits(style)));
}

uint8_t StyleStrokes(int style) { return StyleBits(style); }

int LineStyle(const Session& s) {
  return s.state.CharSet >= 1 && s.state.CharSet <= 4 ? s.state.CharSet : 1;
}

void LineDrawStep(Session& s, Direction direction) {
  const int x = s.state.CursorX, y = s.state.CursorY;
  if (direction == Direction::None) return;
  const int tx = x + DeltaX(direction), ty = y + DeltaY(direction);
  if (!s.image.Contains(tx, ty)) return;
  const int style = LineStyle(s);
  const uint8_t move = DirectionBit(direction);

  Cell& centreCell = s.image.At(x, y);
  BoxClass centre = ClassifyBoxChar(centreCell.Char);
  if (centre.Shape == 0) {
    // The stroke starts here: the piece that reaches toward the cell entered.
    centreCell = Cell{BoxCharFor(ExtendShape(move, 0, style)), s.state.CurrentAttr};
  } else {
    // A straight piece turned into a corner of its own set keeps the style of its stroke.
    const int turn = TurnKey(centre, Joins(s, x, y, centre), direction, s.state.LastDirection);
    if (turn != 0) centre = ClassifyBoxChar(PieceOf(centre.Set, turn));
    centreCell.Char = BoxCharFor(ExtendShape(move, centre.Shape, style));
  }

  Cell& targetCell = s.image.At(tx, ty);
  BoxClass target = ClassifyBoxChar(targetCell.Char);
  const Direction from = OppositeOf(direction);
  if (const int turn = EnteredTurnKey(target, Joins(s, tx, ty, target), from))
    target = ClassifyBoxChar(PieceOf(target.Set, turn));
  targetCell =
      Cell{BoxCharFor(ExtendShape(Opposite(move), target.Shape, style)), s.state.CurrentAttr};
}

}  // namespace vantorel
