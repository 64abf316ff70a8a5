#include "editor/shape_raster.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace vantorel {
namespace {

// The points as rows of '#' and '.' over the box from (x1, y1) to (x2, y2); a point outside
// it, or one given twice, fails the test.
std::vector<std::string> Drawn(const std::vector<Point>& points, int x1, int y1, int x2, int y2) {
  std::vector<std::string> rows(y2 - y1 + 1, std::string(x2 - x1 + 1, '.'));
  for (const Point& p : points) {
    EXPECT_TRUE(p.X >= x1 && p.X <= x2 && p.Y >= y1 && p.Y <= y2) << p.X << "," << p.Y;
    if (p.X < x1 || p.X > x2 || p.Y < y1 || p.Y > y2) continue;
    char& c = rows[p.Y - y1][p.X - x1];
    EXPECT_EQ(c, '.') << "twice: " << p.X << "," << p.Y;
    c = '#';
  }
  return rows;
}

using Rows = std::vector<std::string>;

TEST(ShapeRaster, ShapesOfEachSize) {
  struct Case {
    ShapeKind kind;
    bool filled;
    Point a, b;
    Rows rows;
  };
  using K = ShapeKind;
  const Case cases[] = {
      {K::Rectangle, false, {3, 3}, {3, 3}, {"#"}},
      {K::Rectangle, true, {3, 3}, {3, 3}, {"#"}},
      {K::Ellipse, false, {3, 3}, {3, 3}, {"#"}},
      {K::Ellipse, true, {3, 3}, {3, 3}, {"#"}},
      {K::Line, false, {3, 3}, {3, 3}, {"#"}},
      {K::Rectangle, false, {3, 3}, {4, 4}, {"##", "##"}},
      {K::Ellipse, false, {4, 4}, {3, 3}, {"##", "##"}},
      {K::Ellipse, true, {3, 4}, {4, 3}, {"##", "##"}},
      {K::Line, false, {3, 3}, {4, 4}, {"#.", ".#"}},
      {K::Rectangle, false, {3, 3}, {7, 5}, {"#####", "#...#", "#####"}},
      {K::Rectangle, true, {7, 5}, {3, 3}, {"#####", "#####", "#####"}},
      {K::Ellipse, false, {3, 3}, {7, 5}, {".###.", "#...#", ".###."}},
      {K::Ellipse, true, {3, 3}, {7, 5}, {".###.", "#####", ".###."}},
      {K::Line, false, {3, 3}, {7, 5}, {"#....", ".##..", "...##"}},
      {K::Ellipse,
       false,
       {1, 1},
       {7, 7},
       {"..###..", ".#...#.", "#.....#", "#.....#", "#.....#", ".#...#.", "..###.."}},
  };
  for (const Case& c : cases) {
    const int x1 = std::min(c.a.X, c.b.X), y1 = std::min(c.a.Y, c.b.Y);
    const int x2 = std::max(c.a.X, c.b.X), y2 = std::max(c.a.Y, c.b.Y);
    EXPECT_EQ(Drawn(RasterShape(c.kind, c.filled, c.a, c.b), x1, y1, x2, y2), c.rows)
        << static_cast<int>(c.kind) << " " << c.filled << " (" << c.a.X << "," << c.a.Y << ")-("
        << c.b.X << "," << c.b.Y << ")";
  }
}

TEST(ShapeRaster, AtTheImageEdgesTheShapesKeepToTheirBox) {
  // Corners on the first and last columns and rows of a 160 x 10,000 image: every point
  // stays inside, and the border touches all four edges.
  for (ShapeKind kind : {ShapeKind::Rectangle, ShapeKind::Ellipse}) {
    for (bool filled : {false, true}) {
      int minX = 1000, maxX = 0, minY = 100000, maxY = 0;
      for (const Point& p : RasterShape(kind, filled, {160, 10000}, {1, 1})) {
        ASSERT_TRUE(p.X >= 1 && p.X <= 160 && p.Y >= 1 && p.Y <= 10000);
        minX = std::min(minX, p.X), maxX = std::max(maxX, p.X);
        minY = std::min(minY, p.Y), maxY = std::max(maxY, p.Y);
      }
      EXPECT_EQ(minX, 1);
      EXPECT_EQ(maxX, 160);
      EXPECT_EQ(minY, 1);
      EXPECT_EQ(maxY, 10000);
    }
  }
  EXPECT_EQ(Drawn(RasterShape(ShapeKind::Line, false, {1, 2}, {1, 1}), 1, 1, 1, 2),
            (Rows{"#", "#"}));
}

TEST(ShapeRaster, LinesInAllEightDirectionsRunFromTheFirstCornerToTheSecond) {
  struct Case {
    Point to;
    Rows rows;  // over the box from (1, 1) to (5, 3), the line from (3, 2)
  };
  const Case cases[] = {
      {{5, 2}, {".....", "..###", "....."}},  // right
      {{1, 2}, {".....", "###..", "....."}},  // left
      {{3, 3}, {".....", "..#..", "..#.."}},  // down
      {{3, 1}, {"..#..", "..#..", "....."}},  // up
      {{4, 3}, {".....", "..#..", "...#."}},  // down-right
      {{2, 1}, {".#...", "..#..", "....."}},  // up-left
      {{4, 1}, {"...#.", "..#..", "....."}},  // up-right
      {{2, 3}, {".....", "..#..", ".#..."}},  // down-left
  };
  for (const Case& c : cases) {
    const std::vector<Point> line = RasterShape(ShapeKind::Line, false, {3, 2}, c.to);
    EXPECT_EQ(Drawn(line, 1, 1, 5, 3), c.rows) << c.to.X << "," << c.to.Y;
    EXPECT_EQ(line.front(), (Point{3, 2}));
    EXPECT_EQ(line.back(), c.to);
  }
  // A steep line has one point per row, a flat one one per column.
  EXPECT_EQ(RasterShape(ShapeKind::Line, false, {1, 1}, {3, 9}).size(), 9u);
  EXPECT_EQ(RasterShape(ShapeKind::Line, false, {9, 1}, {1, 3}).size(), 9u);
}

}  // namespace
}  // namespace vantorel
