#include "app/main_loop.h"

#include "app/arrow_step.h"
#include "app/commands.h"
#include "app/editor_mouse.h"
#include "app/key_bindings.h"
#include "app/start_up.h"
#include "console/prompts.h"
#include "editor/direction.h"
#include "editor/image_colours.h"
#include "editor/status_line.h"
#include "editor/view.h"
#include "editor/window_layout.h"
#include "files/save_image.h"
#include "pc/key_codes.h"

namespace vantorel {

namespace {

bool IsArrow(KeyCode key) {
  return IsExtended(key) && DirectionOfArrow(ScanOf(key)) != Direction::None;
}

// The screen shows the image's iCE mode and palette, and row 24 notes once what the terminal
// cannot show of them, and a 512-character font once after its load.
void ShowImageColoursAndNotes(Session& s) {
  std::string_view note = ShowImageColours(s.console, s.image);
  if (s.state.WideFontUnnoted) {
    s.state.WideFontUnnoted = false;
    if (s.image.WideFont()) note = kWideFontNote;
  }
  if (!note.empty()) WriteNote(s.console, note);
}

}  // namespace

// A mouse event goes to the editor's mouse handling, an arrow to its cursor step, which draws
// in the drawing modes.
void DispatchKey(Session& s, KeyCode key) {
  const EditorState& e = s.state;
  if (key == key::Mouse) return EditorMouse(s, s.console.Mouse());
  if (key == key::Paste) return Perform(s, CommandId::Paste);
  if (IsArrow(key)) return ArrowStep(s, DirectionOfArrow(ScanOf(key)));
  const KeyBinding binding = e.HalfBlockMode ? HalfBlockBindingFor(key, e.PenDown)
                             : e.ShadingMode ? ShadingBindingFor(key, e.PenDown)
                                             : BindingFor(key);
  Perform(s, binding.Command, binding.Argument);
}

void ExitDialogue(Session& s) {
  Console& con = s.console;
  ShowCursor(con);
  ClearPromptLine(con);
  OfferToSaveChanges(s);
  con.GotoXY(1, con.StatusRow());
  con.ClrEol();
  ClearPromptLine(con);
  if (!AskYesNo(con, "|14Do you want to Exit from Vantorel |07: |15", 'Y')) {
    s.state.QuitRequested = false;
  }
  ClearPromptLine(con);
}

void MainLoopPass(Session& s, AutosaveJournal* journal) {
  Console& con = s.console;
  EditorState& e = s.state;
  FitToWindow(s);
  ShowImageColoursAndNotes(s);
  if (e.TopLine != e.DrawnTop || e.LeftColumn != e.DrawnLeft) {
    if (e.StaleFirst != 0 && e.StaleTop == e.TopLine && e.DrawnLeft == e.LeftColumn)
      RedrawImageRows(s, e.StaleFirst, e.StaleLast);
    else
      Redraw(s);
    e.DrawnTop = e.TopLine;
    e.DrawnLeft = e.LeftColumn;
    e.StaleFirst = 0;
  }
  WriteStatusLine(s);
  con.SetBackground(0);
  con.GotoXY(e.ScreenCol, e.ScreenRow);
  ShowCursor(con);
  if (journal) {
    for (int ms = journal->Tick(); ms >= 0 && !con.WaitForKey(ms); ms = journal->Tick()) {
    }
  }
  const KeyCode key = con.ReadKeyOrResize();
  HideCursor(con);
  if (key == key::Resize) return;  // the next pass lays the screen out afresh
  WriteFileNameLine(s);
  if (key != key::Mouse) EndMouseDrag(s);
  DispatchKey(s, key);
  if (e.QuitRequested) ExitDialogue(s);
}

void RunEditor(Session& s) {
  StartUp(s);
  OfferJournals(s);
  AutosaveJournal journal(s);
  do {
    MainLoopPass(s, &journal);
  } while (!s.state.QuitRequested);
  Farewell(s);
  journal.Remove();
}

}  // namespace vantorel
