#pragma once
#include <functional>
#include <span>
#include <vector>

#include "editor/session.h"
#include "editor/shape_raster.h"

namespace vantorel {

// Mirror mode: each change the cursor makes is made a second time mirrored about the image's
// vertical centre line (column c becomes column width + 1 - c), its characters turned to
// their left-right twins (pc/char_twins.h).

// The column that mirrors column x.
inline int MirrorColumn(const ImageBuffer& image, int x) { return image.Width() + 1 - x; }

// Runs `change`, which changes only image rows first..last. In mirror mode it then runs it
// again in those rows flipped, where the cursor's column shows its mirrored cells (and with
// the last cursor step's direction mirrored), and flips them back, so that a change made to the
// right is made to the left there; the cursor and modes stay where the first run left them. With
// `onceAtCentre` a change from the centre column, which is its own mirror, runs once.
void RunMirrored(Session& s, int first, int last, bool onceAtCentre,
                 const std::function<void()>& change);

// The mirrored places of `points` (columns 1..width) that are neither their own mirror nor
// among the points.
std::vector<Point> MirroredPoints(std::span<const Point> points, int width);

// In mirror mode: the cells at `points` copied, characters turned, to their mirrored places,
// except where a point mirrors onto itself or onto another of the points. The caller
// reports the change.
void MirrorCells(Session& s, std::span<const Point> points);

}  // namespace vantorel
