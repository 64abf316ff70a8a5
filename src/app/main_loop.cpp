#include "app/main_loop.h"

#include <array>

#include "app/arrow_step.h"
#include "app/commands.h"
#include "app/editor_mouse.h"
#include "app/key_bindings.h"
#include "app/start_up.h"
#include "console/pipe_writer.h"
#include "console/prompts.h"
#include "editor/direction.h"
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

// The screen shows bit 7 as the image means it. A terminal with too few colours for
// bright backgrounds says so on the prompt row when iCE colours come on.
void ShowImageColours(Session& s) {
  Console& con = s.console;
  const bool ice = s.image.Ice();
  if (ice == con.BrightBackgrounds()) return;
  con.SetBrightBackgrounds(ice);
  if (!ice || con.display().ShowsBrightBackgrounds()) return;
  WritePipe(con, "|16");
  ClearPromptLine(con);
  WritePipe(con, "|14This terminal shows iCE backgrounds 8-15 dark.");
}

// Once after an image with a 512-character font was loaded.
void NoteWideFont(Session& s) {
  if (!s.state.WideFontUnnoted) return;
  s.state.WideFontUnnoted = false;
  if (!s.image.WideFont()) return;
  Console& con = s.console;
  WritePipe(con, "|16");
  ClearPromptLine(con);
  WritePipe(con, "|14512-character font: the terminal shows the first 256.");
}

// The screen shows the image's own palette where the terminal can; one of 16 or 8 colours
// says on the prompt row that it shows its own when such a palette comes on.
void ShowImagePalette(Session& s) {
  Console& con = s.console;
  std::optional<std::array<uint32_t, 16>> palette;
  if (const std::optional<ImagePalette>& own = s.image.Palette()) {
    palette.emplace();
    for (int c = 0; c < 16; ++c) (*palette)[static_cast<size_t>(c)] = own->Rgb(c);
  }
  if (palette == con.Palette()) return;
  con.SetPalette(palette);
  if (!palette || con.display().ShowsPalette()) return;
  WritePipe(con, "|16");
  ClearPromptLine(con);
  WritePipe(con, "|14This terminal shows its own 16 colours, not the picture's palette.");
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
  ShowImageColours(s);
  ShowImagePalette(s);
  NoteWideFont(s);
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
