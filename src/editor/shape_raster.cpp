#include "editor/shape_raster.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace vantorel {

namespace {

struct Box {
  int X1, Y1, X2, Y2;
  int Width() const { return X2 - X1 + 1; }
  int Height() const { return Y2 - Y1 + 1; }
};

Box BoxOf(Point a, Point b) {
  return {std::min(a.X, b.X), std::min(a.Y, b.Y), std::max(a.X, b.X), std::max(a.Y, b.Y)};
}

std::vector<Point> Line(Point a, Point b) {
  std::vector<Point> points;
  const int dx = std::abs(b.X - a.X), dy = -std::abs(b.Y - a.Y);
  const int sx = a.X < b.X ? 1 : -1, sy = a.Y < b.Y ? 1 : -1;
  int error = dx + dy;
  for (Point p = a;;) {
    points.push_back(p);
    if (p == b) return points;
    const int twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      p.X += sx;
    }
    if (twice <= dx) {
      error += dx;
      p.Y += sy;
    }
  }
}

std::vector<Point> Rectangle(const Box& box, bool filled) {
  std::vector<Point> points;
  for (int y = box.Y1; y <= box.Y2; ++y) {
    const bool edgeRow = y == box.Y1 || y == box.Y2;
    for (int x = box.X1; x <= box.X2; ++x) {
      if (filled || edgeRow || x == box.X1 || x == box.X2) points.push_back({x, y});
    }
  }
  return points;
}

// Whether a place lies in the ellipse that fits the box, in whole numbers: its offsets from
// the centre, doubled, against the box's sides, which are the ellipse's diameters.
bool InEllipse(const Box& box, int x, int y) {
  if (x < box.X1 || x > box.X2 || y < box.Y1 || y > box.Y2) return false;
  const int64_t w = box.Width(), h = box.Height();
  const int64_t dx = 2 * x - (box.X1 + box.X2), dy = 2 * y - (box.Y1 + box.Y2);
  return dx * dx * h * h + dy * dy * w * w <= w * w * h * h;
}

// Each row's span of the ellipse, symmetric about the box's centre; Left > Right for none.
struct Span {
  int Left, Right;
  bool Holds(int x) const { return x >= Left && x <= Right; }
};

std::vector<Point> Ellipse(const Box& box, bool filled) {
  std::vector<Span> spans;
  for (int y = box.Y1; y <= box.Y2; ++y) {
    int left = box.X1;
    while (left <= box.X2 && !InEllipse(box, left, y)) ++left;
    spans.push_back({left, box.X1 + box.X2 - left});
  }
  auto holds = [&](int x, int y) {
    return y >= box.Y1 && y <= box.Y2 && spans[y - box.Y1].Holds(x);
  };
  std::vector<Point> points;
  for (int y = box.Y1; y <= box.Y2; ++y) {
    const Span span = spans[y - box.Y1];
    for (int x = span.Left; x <= span.Right; ++x) {
      const bool edge = x == span.Left || x == span.Right || !holds(x, y - 1) || !holds(x, y + 1);
      if (filled || edge) points.push_back({x, y});
    }
  }
  return points;
}

}  // namespace

std::vector<Point> RasterShape(ShapeKind kind, bool filled, Point a, Point b) {
  switch (kind) {
    case ShapeKind::Rectangle: return Rectangle(BoxOf(a, b), filled);
    case ShapeKind::Ellipse: return Ellipse(BoxOf(a, b), filled);
    case ShapeKind::Line: return Line(a, b);
  }
  return {};
}

}  // namespace vantorel
