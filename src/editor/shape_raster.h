#pragma once
#include <vector>

namespace vantorel {

struct Point {
  int X = 0, Y = 0;
  bool operator==(const Point&) const = default;
};

enum class ShapeKind { Rectangle, Ellipse, Line };

// The places a shape covers, each once, in the box that has `a` and `b` for opposite
// corners (in any order): the box's border or all of it, the ellipse that fits the box
// (its outline: the places of the filled ellipse that have a side on no place of it), or
// the straight line from `a` to `b` (Bresenham; `filled` means nothing to it).
std::vector<Point> RasterShape(ShapeKind kind, bool filled, Point a, Point b);

}  // namespace vantorel
