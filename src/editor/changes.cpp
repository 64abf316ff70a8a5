#include "editor/changes.h"

namespace vantorel {

void ViewPaintedOver(Session& s) { s.state.DrawnTop = 0; }

void ImageRowsChanged(Session& s, int /*first*/, int /*last*/) {
  // The view copies its rows to the console on every pass; a stale view redraws them all.
  s.state.Modified = true;
  s.state.DrawnTop = 0;
}

void WholeImageChanged(Session& s) {
  s.state.Modified = true;
  s.state.DrawnTop = 0;
}

void ImageChangedOutsideHistory(Session& s) {
  s.state.Modified = true;
  s.state.DrawnTop = 0;
}

void ImageIsClean(Session& s) {
  s.state.Modified = false;
  ++s.state.CleanMarks;
}

void ImageBackInHistory(Session& s, bool saved) {
  s.state.Modified = !saved;
  s.state.DrawnTop = 0;
}

}  // namespace vantorel
