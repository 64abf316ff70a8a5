#pragma once
#include "editor/session.h"

namespace vantorel {

// The few places that say the screen or the image changed. The end of an undo step reports
// the rows a command changed (and sets Modified) through ImageRowsChanged / WholeImageChanged;
// nothing else writes DrawnTop or Modified.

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
// The image is saved, loaded or new: it has no unsaved changes. A change its command made
// before does not count.
void ImageIsClean(Session& s);
// Undo or redo took the image to another state of its history: the view is drawn again, and
// the image has unsaved changes unless it is the one last saved or loaded (`saved`).
void ImageBackInHistory(Session& s, bool saved);

}  // namespace vantorel
