#include "editor/box_rectangle.h"

#include <algorithm>
#include <array>
#include <vector>

#include "editor/line_draw.h"

namespace vantorel {

namespace {

constexpr uint8_t kLeft = 0x01, kDown = 0x02, kRight = 0x04, kUp = 0x08;
constexpr uint8_t kHorizontal = kLeft | kRight, kVertical = kUp | kDown;
constexpr uint8_t kDoubleHorizontal = 0x10, kDoubleVertical = 0x20;

struct Side {
  uint8_t Bit, Back;
  int Dx, Dy;
};
constexpr std::array<Side, 4> kSides = {{
    {kLeft, kRight, -1, 0},
    {kDown, kUp, 0, 1},
    {kRight, kLeft, 1, 0},
    {kUp, kDown, 0, -1},
}};

struct Border {
  int X1, Y1, X2, Y2;
  bool Holds(int x, int y) const {
    return x >= X1 && x <= X2 && y >= Y1 && y <= Y2 && (x == X1 || x == X2 || y == Y1 || y == Y2);
  }
  // The border's own joins at one of its places.
  uint8_t Joins(int x, int y) const {
    uint8_t bits = 0;
    if (y == Y1 || y == Y2) bits |= (x > X1 ? kLeft : 0) | (x < X2 ? kRight : 0);
    if (x == X1 || x == X2) bits |= (y > Y1 ? kUp : 0) | (y < Y2 ? kDown : 0);
    return bits;
  }
};

// The piece for a place of the border: its own joins, in the rectangle's strokes, and those
// of the lines that meet it, in theirs.
uint8_t Piece(const ImageBuffer& image, const Border& border, int x, int y, uint8_t strokes) {
  const uint8_t own = border.Joins(x, y);
  uint8_t joins = own, met = 0;
  for (const Side& side : kSides) {
    const int nx = x + side.Dx, ny = y + side.Dy;
    if (!image.Contains(nx, ny) || border.Holds(nx, ny)) continue;
    const uint8_t shape = ClassifyBoxChar(image.At(nx, ny).Char).Shape;
    if (!(shape & side.Back)) continue;
    joins |= side.Bit;
    met |= static_cast<uint8_t>(shape &
                                (side.Bit & kHorizontal ? kDoubleHorizontal : kDoubleVertical));
  }
  // A lone end of a thin border runs along its axis.
  if (!(joins & (joins - 1))) joins |= (joins & kVertical) ? kVertical : kHorizontal;
  uint8_t style = 0;
  style |= (own & kHorizontal ? strokes : met) & kDoubleHorizontal;
  style |= (own & kVertical ? strokes : met) & kDoubleVertical;
  return BoxCharFor(static_cast<uint8_t>(joins | style));
}

}  // namespace

void DrawBoxRectangle(ImageBuffer& image, Point a, Point b, int style, uint8_t attr) {
  const Border border{std::min(a.X, b.X), std::min(a.Y, b.Y), std::max(a.X, b.X),
                      std::max(a.Y, b.Y)};
  const uint8_t strokes = StyleStrokes(style);
  // Every piece is found from the image as it was, then written.
  std::vector<std::pair<Point, uint8_t>> pieces;
  for (const Point& p : RasterShape(ShapeKind::Rectangle, false, a, b))
    pieces.push_back({p, Piece(image, border, p.X, p.Y, strokes)});
  for (const auto& [p, ch] : pieces) image.At(p.X, p.Y) = Cell{ch, attr};
}

}  // namespace vantorel
