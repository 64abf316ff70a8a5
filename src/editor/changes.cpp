#include "editor/changes.h"

#include <algorithm>

namespace vantorel {

namespace {

// The whole view is drawn again on the next pass.
void WholeViewStale(EditorState& e) {
  e.DrawnTop = 0;
  e.StaleFirst = 0;
}

// Anything of the image changed since the journal's copy.
void WholeImageUncopied(EditorState& e) {
  e.UncopiedWhole = true;
  ++e.ImageChanges;
}

}  // namespace

void ViewPaintedOver(Session& s) { WholeViewStale(s.state); }

void ImageRowsChanged(Session& s, int first, int last) {
  EditorState& e = s.state;
  e.Modified = true;
  ++e.ImageChanges;
  e.UncopiedFirst = e.UncopiedFirst == 0 ? first : std::min(e.UncopiedFirst, first);
  e.UncopiedLast = std::max(e.UncopiedLast, last);
  if (e.DrawnTop != 0) {  // the view was whole: only these rows need drawing
    e.StaleTop = e.DrawnTop;
    e.StaleFirst = first;
    e.StaleLast = last;
  } else if (e.StaleFirst != 0) {
    e.StaleFirst = std::min(e.StaleFirst, first);
    e.StaleLast = std::max(e.StaleLast, last);
  }
  e.DrawnTop = 0;
}

void WholeImageChanged(Session& s) {
  s.state.Modified = true;
  WholeImageUncopied(s.state);
  WholeViewStale(s.state);
}

void ImageChangedOutsideHistory(Session& s) {
  s.state.Modified = true;
  WholeImageUncopied(s.state);
  WholeViewStale(s.state);
}

void ImageIsClean(Session& s) {
  s.state.Modified = false;
  ++s.state.CleanMarks;
  s.state.UncopiedWhole = true;  // saved, loaded or new: another image, maybe
}

void ImageBackInHistory(Session& s, bool saved) {
  s.state.Modified = !saved;
  WholeImageUncopied(s.state);
  WholeViewStale(s.state);
}

}  // namespace vantorel
