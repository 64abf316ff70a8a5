#include "app/undo_steps.h"

#include <new>

#include "console/pipe_writer.h"
#include "console/prompts.h"
#include "editor/changes.h"
#include "editor/mirror_mode.h"
#include "editor/view_position.h"

namespace vantorel {

namespace {

UndoPlace PlaceOf(const Session& s) {
  const EditorState& e = s.state;
  return {e.CursorX, e.CursorY, e.TopLine, e.LeftColumn, e.CurrentFileName};
}

void Restore(Session& s, const std::optional<UndoPlace>& place, const char* nothing) {
  EditorState& e = s.state;
  if (!place) {
    ClearPromptLine(s.console);
    WritePipe(s.console, nothing);
    return;
  }
  e.LeftColumn = place->LeftColumn;
  MoveCursorAndView(s, place->X, place->Y, place->TopLine);
  e.CurrentFileName = place->FileName;
  ImageBackInHistory(s, s.undo.IsSaved(s.image));
}

// The end of a step: the main loop hears what changed.
void Report(Session& s, const std::optional<ImageChange>& change) {
  if (!change) return;
  if (change->Whole) return WholeImageChanged(s);
  if (change->First <= change->Last) ImageRowsChanged(s, change->First, change->Last);
}

// What the command is about to change, recorded before it runs.
void Record(Session& s, Change changes, const UndoPlace& before, bool continueRun) {
  UndoHistory& history = s.undo;
  const int x = s.state.CursorX, y = s.state.CursorY;
  switch (changes) {
    case Change::None: break;
    case Change::Row: history.BeginRows(s.image, before, y, y, continueRun); break;
    case Change::RowAndAbove: history.BeginRows(s.image, before, y - 1, y, continueRun); break;
    case Change::InsertRow: history.BeginShift(s.image, before, ImageShift::InsertRow, y); break;
    case Change::DeleteRow: history.BeginShift(s.image, before, ImageShift::DeleteRow, y); break;
    case Change::InsertColumn:
      history.BeginShift(s.image, before, ImageShift::InsertColumn, x);
      break;
    case Change::DeleteColumn:
      history.BeginShift(s.image, before, ImageShift::DeleteColumn, x);
      break;
    case Change::Whole:
    case Change::Load: history.BeginWhole(s.image, before); break;
  }
}

bool IsShift(Change change) {
  return change == Change::InsertRow || change == Change::DeleteRow ||
         change == Change::InsertColumn || change == Change::DeleteColumn;
}

// A command that ran out of memory: its step is ended, and undone when it is the command's
// own, so that the image is as it was. A shift's record is dropped: the shift moves cells in
// place once recorded, so it failed before moving any. The typing and deleting of a run
// change a cell without allocating, so their image is as it was too. Memory may also run out
// again here, which leaves the image as the command left it.
void EndWithoutMemory(Session& s, Change changes, bool recorded, bool continueRun) {
  try {
    std::optional<ImageChange> change;
    if (changes != Change::None && !IsShift(changes)) change = s.undo.End(s.image, PlaceOf(s));
    if (change && recorded && !continueRun) {
      Restore(s, s.undo.Undo(s.image), "");
      s.undo.DropRedo();  // the half-done change is no step to redo
    } else {
      Report(s, change);  // the run's step keeps what the command did
    }
  } catch (const std::bad_alloc&) {
  }
  s.undoRun = {};
  ViewPaintedOver(s);
  ClearPromptLine(s.console);
  WritePipe(s.console, "|12Not Enough Memory");
}

}  // namespace

void RunRecorded(Session& s, Change changes, Merge merges, const std::function<void()>& command) {
  EditorState& e = s.state;
  UndoHistory& history = s.undo;
  const int y = e.CursorY;
  const UndoRun run{merges, merges == Merge::Typing ? y : 0};
  const bool continueRun = run.Kind != Merge::None && run == s.undoRun;
  const UndoPlace before = PlaceOf(s);
  const unsigned cleanMarks = e.CleanMarks;
  bool recorded = false;
  std::optional<ImageChange> change;
  try {
    Record(s, changes, before, continueRun);
    recorded = true;
    command();
    if (changes != Change::None) change = history.End(s.image, PlaceOf(s));
  } catch (const std::bad_alloc&) {
    return EndWithoutMemory(s, changes, recorded, continueRun);
  }
  if (changes != Change::None) {
    if (changes == Change::Load) {
      if (change || e.CurrentFileName != before.FileName) history.Reset(s.image);
    } else if (e.CleanMarks == cleanMarks) {
      Report(s, change);
    } else if (change) {
      ViewPaintedOver(s);  // a new image (Clear): its changes are no unsaved ones
    }
  }
  if (!e.Modified) history.MarkSaved(s.image);
  s.undoRun = run;
}

void PerformDrawStep(Session& s, const std::function<void()>& draw) {
  const UndoRun run{Merge::Draw, 0};
  const int y = s.state.CursorY;
  const bool continueRun = run == s.undoRun;
  bool recorded = false;
  std::optional<ImageChange> change;
  try {
    s.undo.BeginRows(s.image, PlaceOf(s), y - 1, y + 1, continueRun);
    recorded = true;
    RunMirrored(s, y - 1, y + 1, false, draw);
    change = s.undo.End(s.image, PlaceOf(s));
  } catch (const std::bad_alloc&) {
    return EndWithoutMemory(s, Change::Row, recorded, continueRun);
  }
  Report(s, change);
  s.undoRun = run;
}

void UndoStep(Session& s) { Restore(s, s.undo.Undo(s.image), "|14Nothing to Undo"); }
void RedoStep(Session& s) { Restore(s, s.undo.Redo(s.image), "|14Nothing to Redo"); }

}  // namespace vantorel
