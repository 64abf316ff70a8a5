#pragma once
#include "editor/session.h"

namespace vantorel {

// The size the editor lays its screen out for: with WholeWindow on the window's, at
// least 80 x 25; otherwise 80 x 25 at any window size.
ScreenSize EditorScreenSize(Session& s);
// Lays the console out at that size when it is not, keeping the cursor's image cell on
// screen; the view is then drawn afresh.
void FitToWindow(Session& s);
// The same for block mode in `within`, the image the view shows: the view then shows as much
// of `shown` (a rectangle holding the cursor) as fits, its upper-left part first.
void FitToWindow(Session& s, const ImageBuffer& within, const BlockRect& shown);

// A page or dialog (help, settings, file list...) while it lives: the console is 80 x 25
// (or `cols` x 25, for a dialogue that uses a wider window's width), shown at the window's
// top-left; afterwards it is fitted to the window again.
class PageLayout {
 public:
  explicit PageLayout(Session& s, int cols = kPageSize.Cols) : s_(s) {
    s.console.Resize({cols, kPageSize.Rows});
  }
  ~PageLayout() { FitToWindow(s_); }
  PageLayout(const PageLayout&) = delete;
  PageLayout& operator=(const PageLayout&) = delete;

 private:
  Session& s_;
};

}  // namespace vantorel
