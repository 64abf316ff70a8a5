#include "block/shape_tool.h"

#include <memory>
#include <optional>
#include <vector>

#include "block/block_mode.h"
#include "console/pipe_writer.h"
#include "console/prompts.h"
#include "console/read_choice.h"
#include "editor/box_rectangle.h"
#include "editor/changes.h"
#include "editor/char_prompt.h"
#include "editor/half_block.h"
#include "editor/line_draw.h"
#include "editor/mirror_mode.h"
#include "pc/key_codes.h"

namespace vantorel {

namespace {

// Row 24's question; the answer, or Esc.
uint8_t Ask(Console& con, const char* question, const char* answers) {
  ClearPromptLine(con);
  WritePipe(con, question);
  ShowCursor(con);
  const uint8_t answer = ReadChoice(con, answers);
  HideCursor(con);
  ClearPromptLine(con);
  return answer;
}

// The shape's places in half rows: every cell row is two, the first corner on the half
// that faces the second (the upper one on a single row).
std::vector<Point> HalfRaster(ShapeKind kind, bool filled, Point a, Point b) {
  if (kind == ShapeKind::Line) {
    const bool down = a.Y <= b.Y, oneRow = a.Y == b.Y;
    return RasterShape(kind, filled, {a.X, HalfRowOf(a.Y, down ? Half::Upper : Half::Lower)},
                       {b.X, HalfRowOf(b.Y, down && !oneRow ? Half::Lower : Half::Upper)});
  }
  const int top = std::min(a.Y, b.Y), bottom = std::max(a.Y, b.Y);
  return RasterShape(kind, filled, {a.X, HalfRowOf(top, Half::Upper)},
                     {b.X, HalfRowOf(bottom, Half::Lower)});
}

void DrawInHalves(Session& s, ShapeKind kind, bool filled, Point a, Point b) {
  std::vector<Point> points = HalfRaster(kind, filled, a, b);
  if (s.state.MirrorMode) {
    const std::vector<Point> mirrored = MirroredPoints(points, s.image.Width());
    points.insert(points.end(), mirrored.begin(), mirrored.end());
  }
  const int colour = Foreground(s.state.CurrentAttr);
  for (const Point& p : points) PaintHalfAt(s.image, p.X, p.Y, colour);
}

void DrawBoxLines(Session& s, Point a, Point b) {
  const int style = LineStyle(s);
  DrawBoxRectangle(s.image, a, b, style, s.state.CurrentAttr);
  const Point ma{MirrorColumn(s.image, a.X), a.Y}, mb{MirrorColumn(s.image, b.X), b.Y};
  const bool same = std::min(ma.X, mb.X) == std::min(a.X, b.X);
  if (s.state.MirrorMode && !same) DrawBoxRectangle(s.image, ma, mb, style, s.state.CurrentAttr);
}

}  // namespace

void ShapesCommand(Session& s) {
  Console& con = s.console;
  EditorState& e = s.state;
  if (!s.memory.CanAllocate(s.image.Bytes())) {
    ClearPromptLine(con);
    WritePipe(con, "|14Not Enough Memory to Draw Shapes, Aborting.");
    return;
  }
  std::optional<BlockRect> corners;
  {
    // The view shows the image as it is while the corners are marked.
    const auto snapshot = std::make_unique<ImageBuffer>(s.image);
    corners = MarkBlock(s, *snapshot, Marking::Shape);
  }
  ViewPaintedOver(s);
  if (!corners) return;
  const Point a{corners->X1, corners->Y1}, b{corners->X2, corners->Y2};

  const uint8_t shape = Ask(con, "|11R|14)ectangle |11E|14)llipse |11L|14)ine ", "REL\x1b");
  if (shape == chr::Esc) return;
  const ShapeKind kind = shape == 'R'   ? ShapeKind::Rectangle
                         : shape == 'E' ? ShapeKind::Ellipse
                                        : ShapeKind::Line;
  bool filled = false;
  if (kind != ShapeKind::Line) {
    const uint8_t fill = Ask(con, "|11O|14)utline |11F|14)illed ", "OF\x1b");
    if (fill == chr::Esc) return;
    filled = fill == 'F';
  }

  if (e.HalfBlockMode) {
    DrawInHalves(s, kind, filled, a, b);
  } else if (e.LineDrawMode && kind == ShapeKind::Rectangle && !filled) {
    DrawBoxLines(s, a, b);
  } else {
    const std::optional<uint8_t> ch =
        ReadDrawingChar(s, "|14Character to Draw With (Enter for \xDB) |07: |15", kFullBlock);
    if (!ch) return;
    const std::vector<Point> points = RasterShape(kind, filled, a, b);
    for (const Point& p : points) s.image.At(p.X, p.Y) = Cell{*ch, e.CurrentAttr};
    MirrorCells(s, points);
  }
  ImageRowsChanged(s, std::min(a.Y, b.Y), std::max(a.Y, b.Y));
}

}  // namespace vantorel
