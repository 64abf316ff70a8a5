#pragma once
#include <functional>

#include "editor/session.h"

namespace vantorel {

// What a command may change of the image, recorded for undo before it runs.
enum class Change {
  None,
  Row,          // the cursor's row
  RowAndAbove,  // the cursor's row and the one above it (Backspace wraps)
  InsertRow,
  DeleteRow,
  InsertColumn,
  DeleteColumn,
  Whole,  // anything, the size included
  Load,   // the image is replaced: a new history
};

// Runs `command`, recording what it changes of the image (`changes`) as an undo step, or as part
// of the step of its run (`merges`); afterwards the history's saved mark follows Modified.
void RunRecorded(Session& s, Change changes, Merge merges, const std::function<void()>& command);
// An arrow key in line-drawing or colour-draw mode: `draw` changes cells around the cursor
// and moves it; a run of them is one step. In mirror mode it is made mirrored too
// (editor/mirror_mode.h). In mirror mode both, and the typing and
// deleting keys and the brushes' keys, are made mirrored too (editor/mirror_mode.h).
void PerformDrawStep(Session& s, const std::function<void()>& draw);

// Ctrl-Z and Ctrl-Y: the image, the cursor, the view and the file name as they were before
// the last step (after the next one); Modified is false exactly when the image is the one
// last saved or loaded.
void UndoStep(Session& s);
void RedoStep(Session& s);

}  // namespace vantorel
