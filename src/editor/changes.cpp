#include "editor/changes.h"

#include <algorithm>

#include "editor/view.h"
#include "editor/view_size.h"

namespace vantorel {

void ViewPaintedOver(Session& s) { s.state.DrawnTop = 0; }

void ImageRowsChanged(Session& s, int first, int last) {
  EditorState& e = s.state;
  e.Modified = true;
  // A view drawn as it stands takes the changed rows it shows at once, so that a typed key
  // copies one row to the console, not the view; a stale view is drawn whole on the next
  // pass.
  if (e.DrawnTop != e.TopLine || e.DrawnLeft != e.LeftColumn) return;
  const int top = std::max(first, e.TopLine);
  const int bottom = std::min(last, e.TopLine + ViewRows(s.console) - 1);
  if (top <= bottom)
    DrawImageRows(s.console, s.image, ViewOf(e), top - e.TopLine + 1, bottom - e.TopLine + 1);
}

void WholeImageChanged(Session& s) {
  s.state.Modified = true;
  s.state.DrawnTop = 0;
}

void ImageChangedOutsideHistory(Session& s) {
  s.state.Modified = true;
  s.state.DrawnTop = 0;
}

}  // namespace vantorel
