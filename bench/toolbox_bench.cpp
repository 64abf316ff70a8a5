// The toolbox on a 160 x 10,000 image (the argument, where there is one, is the width: 1,000
// the widest image): a fill of every cell (one region), a fill of a region that winds
// through every row, the half-block fill, each shape over the whole image, and the fill as
// the editor runs it (the question's keys, the undo step, the view).
#include <benchmark/benchmark.h>

#include <vector>

#include "app/main_loop.h"
#include "bench_terminal.h"
#include "editor/flood_fill.h"
#include "editor/half_block.h"
#include "editor/shape_raster.h"

namespace vantorel::bench {
namespace {

constexpr int kCols = 160;

ImageBuffer Blank(int width = kCols) { return ImageBuffer(width, kMaxImageRows, Cell{' ', 0x07}); }

// Walls on every second row with a gap at alternate ends: one region, 5,000 rows long.
ImageBuffer Comb(int width) {
  ImageBuffer image = Blank(width);
  for (int y = 2; y <= kMaxImageRows; y += 2) {
    for (int x = 1; x <= width; ++x) image.At(x, y) = Cell{'x', 0x07};
    image.At(y % 4 == 0 ? 1 : width, y) = Cell{' ', 0x07};
  }
  return image;
}

// Each pass fills the region with the other of two characters, so that every pass finds the
// same region and changes all of it.
void MeasureFill(benchmark::State& state, ImageBuffer image) {
  const int seeds[] = {1};
  uint8_t ch = 'a';
  for (auto _ : state) {
    FillCells(image, 1, seeds, FillWith::Character, ch, 0x07);
    ch = ch == 'a' ? ' ' : 'a';
    benchmark::DoNotOptimize(image.Cells().data());
  }
}

void BM_FillWholeImage(benchmark::State& state) {
  MeasureFill(state, Blank(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_FillWholeImage)->Arg(kCols)->Arg(kMaxImageCols)->Unit(benchmark::kMillisecond);

void BM_FillWindingRegion(benchmark::State& state) {
  MeasureFill(state, Comb(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_FillWindingRegion)->Arg(kCols)->Arg(kMaxImageCols)->Unit(benchmark::kMillisecond);

void BM_FillHalvesWholeImage(benchmark::State& state) {
  ImageBuffer image = Blank();
  const int seeds[] = {1};
  int colour = 1;
  for (auto _ : state) {
    FillHalves(image, 0, seeds, colour);
    colour = colour == 1 ? 2 : 1;
    benchmark::DoNotOptimize(image.Cells().data());
  }
}
BENCHMARK(BM_FillHalvesWholeImage)->Unit(benchmark::kMillisecond);

// A shape over the whole image, rastered and drawn; the argument picks the shape.
void BM_ShapeOverWholeImage(benchmark::State& state) {
  struct Shape {
    ShapeKind kind;
    bool filled;
    const char* name;
  };
  const Shape shapes[] = {
      {ShapeKind::Rectangle, false, "rectangle"}, {ShapeKind::Rectangle, true, "filled rectangle"},
      {ShapeKind::Ellipse, false, "ellipse"},     {ShapeKind::Ellipse, true, "filled ellipse"},
      {ShapeKind::Line, false, "line"},
  };
  const Shape& shape = shapes[state.range(0)];
  state.SetLabel(shape.name);
  ImageBuffer image = Blank();
  for (auto _ : state) {
    const std::vector<Point> points =
        RasterShape(shape.kind, shape.filled, {1, 1}, {kCols, kMaxImageRows});
    for (const Point& p : points) image.At(p.X, p.Y) = Cell{0xDB, 0x0E};
    benchmark::DoNotOptimize(image.Cells().data());
  }
}
BENCHMARK(BM_ShapeOverWholeImage)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

// The same in half cells: twice the rows, each cell composed.
void BM_HalfBlockEllipseOverWholeImage(benchmark::State& state) {
  ImageBuffer image = Blank();
  int colour = 1;
  for (auto _ : state) {
    for (const Point& p :
         RasterShape(ShapeKind::Ellipse, true, {1, 0}, {kCols, 2 * kMaxImageRows - 1}))
      PaintHalfAt(image, p.X, p.Y, colour);
    colour = colour == 1 ? 2 : 1;
    benchmark::DoNotOptimize(image.Cells().data());
  }
}
BENCHMARK(BM_HalfBlockEllipseOverWholeImage)->Unit(benchmark::kMillisecond);

// Alt-G C and a character in the main loop: the question, the fill of every cell, its undo
// step and the view drawn again.
void BM_FillCommandInTheMainLoop(benchmark::State& state) {
  BenchEditor editor;
  Session& s = editor.s;
  s.image = Blank();
  s.undo.Reset(s.image);
  editor.pty.Type("\x1b[23~");  // F11, bound to nothing: the first full screen
  MainLoopPass(s);
  long pass = 0;
  for (auto _ : state) {
    editor.pty.Type(pass++ % 2 == 0 ? "\x1bgca" : "\x1bgc ");
    MainLoopPass(s);
  }
  state.counters["steps"] = static_cast<double>(s.undo.Steps());
}
BENCHMARK(BM_FillCommandInTheMainLoop)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantorel::bench
