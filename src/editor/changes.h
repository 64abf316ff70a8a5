#pragma once
#include "editor/session.h"

namespace vantorel {

// The few places that say the screen or the image changed. The undo history's end of a step
// reports the rows a command changed (and sets Modified) through ImageRowsChanged /
// WholeImageChanged; nothing else writes DrawnTop or Modified except saves and loads, which
// clear Modified.

// A page or dialogue painted over the view: it is drawn again whole on the next pass.
void ViewPaintedOver(Session& s);
// Rows first..last of the image changed (redrawn on the next pass) and the image has
// unsaved changes.
void ImageRowsChanged(Session& s, int first, int last);
// Anything of the image may have changed (its size included); it has unsaved changes.
void WholeImageChanged(Session& s);
// A change that is no undo step (a SAUCE field, the iCE switch): the image has unsaved
// changes and the view is drawn again.
void ImageChangedOutsideHistory(Session& s);

}  // namespace vantorel
