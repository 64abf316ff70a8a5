#pragma once
#include <functional>

#include "app/commands.h"

namespace vantorel {

// Runs a command, recording what it changes of the image as an undo step (or as part of
// the step of its run); afterwards the history's saved mark follows Modified.
void PerformRecorded(Session& s, const Command& command, int argument);
// An arrow key in line-drawing or colour-draw mode: `draw` changes cells around the cursor
// and moves it; a run of them is one step. In mirror mode both, and the typing and
// deleting keys and the brushes' keys, are made mirrored too (editor/mirror_mode.h).
void PerformDrawStep(Session& s, const std::function<void()>& draw);

// Ctrl-Z and Ctrl-Y: the image, the cursor, the view and the file name as they were before
// the last step (after the next one); Modified is false exactly when the image is the one
// last saved or loaded.
void UndoStep(Session& s);
void RedoStep(Session& s);

}  // namespace vantorel
