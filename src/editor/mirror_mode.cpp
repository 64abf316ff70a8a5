#include "editor/mirror_mode.h"

#include <algorithm>
#include <vector>

#include "image/flip.h"
#include "pc/char_twins.h"

namespace vantorel {

namespace {

Direction Mirrored(Direction d) {
  if (d == Direction::Left) return Direction::Right;
  if (d == Direction::Right) return Direction::Left;
  return d;
}

// Rows flipped for the object's lifetime, also when the change in between throws.
class FlippedRows {
 public:
  FlippedRows(ImageBuffer& image, int first, int last) : image_(image), first_(first), last_(last) {
    Flip();
  }
  ~FlippedRows() { Flip(); }
  FlippedRows(const FlippedRows&) = delete;
  FlippedRows& operator=(const FlippedRows&) = delete;

 private:
  void Flip() { FlipHorizontally(image_, 1, first_, image_.Width(), last_); }
  ImageBuffer& image_;
  int first_, last_;
};

}  // namespace

void RunMirrored(Session& s, int first, int last, bool onceAtCentre,
                 const std::function<void()>& change) {
  if (!s.state.MirrorMode) return change();
  const EditorState before = s.state;
  change();
  if (onceAtCentre && MirrorColumn(s.image, before.CursorX) == before.CursorX) return;
  first = std::max(first, 1);
  last = std::min(last, s.image.Height());
  const EditorState after = s.state;
  {
    const FlippedRows flipped(s.image, first, last);
    // The flipped rows show the mirrored column where the cursor is.
    s.state = before;
    s.state.LastDirection = Mirrored(before.LastDirection);
    change();
  }
  s.state = after;
}

std::vector<Point> MirroredPoints(std::span<const Point> points, int width) {
  int rows = 0;
  for (const Point& p : points) rows = std::max(rows, p.Y);
  std::vector<uint8_t> taken(static_cast<size_t>(rows + 1) * width, 0);
  auto index = [&](int x, int y) { return static_cast<size_t>(y) * width + (x - 1); };
  for (const Point& p : points) taken[index(p.X, p.Y)] = 1;
  std::vector<Point> mirrored;
  for (const Point& p : points) {
    const int x = width + 1 - p.X;
    if (!taken[index(x, p.Y)]) mirrored.push_back({x, p.Y});
  }
  return mirrored;
}

void MirrorCells(Session& s, std::span<const Point> points) {
  if (!s.state.MirrorMode) return;
  ImageBuffer& image = s.image;
  const std::vector<Point> mirrored = MirroredPoints(points, image.Width());
  for (const Point& p : mirrored) {
    const Cell cell = image.At(MirrorColumn(image, p.X), p.Y);
    image.At(p.X, p.Y) = Cell{LeftRightTwin(cell.Char), cell.Attr};
  }
}

}  // namespace vantorel
