/*
 * Runs the editor as a loop that takes one key per pass and turns it into a command on the shared
 * Session. After the start-up resets the state, each pass brings the screen up to date, reads a
 * key and hands it on by character or by scan code. Commands answer through EditorState, not
 * return values: QuitRequested ends the loop unless the exit dialogue clears it, and a DrawnTop
 * that differs from TopLine makes the next pass redraw the image.
 */
#include "editor/main_loop.h"

#include <array>

#include "block/block_mode.h"
#include "config/config_menu.h"
#include "console/pipe_writer.h"
#include "console/prompts.h"
#include "console/screens.h"
#include "console/strings.h"
#include "console/uncrunch.h"
#include "editor/char_sets.h"
#include "editor/color_picker.h"
#include "editor/cursor.h"
#include "editor/editing.h"
#include "editor/line_draw.h"
#include "editor/status_line.h"
#include "editor/view.h"
#include "files/load_image.h"
#include "files/save_image.h"
#include "files/view_file.h"
#include "menus/help_pages.h"
#include "menus/mci_listing.h"
#include "menus/pull_down_menus.h"
#include "menus/shell.h"
#include "platform/key_codes.h"

namespace vantorel {

namespace {

// The two digits after each bar are a colour code, so this prints "v1.121", six characters that
// fill columns 74 to 79 when written from column 74.
constexpr const char* kVersionTag = "|04v|121|08.|12121";

void StartUp(Session& s) {
  Console& con = s.console;
  con.SetTextMode();
  HideCursor(con);
  WritePipe(con, "|16");
  con.ClrScr();
  Uncrunch(SplashScreen(), con.Cells());
  con.GotoXY(74, 15);
  WritePipe(con, kVersionTag);
  for (int i = 0; i < 1500; ++i) {
    con.Wait(1);
    // Keys that cut the wait short are read and thrown away, so they do not reach the main loop as
    // commands.
    if (con.KeyPressed()) {
      while (con.KeyPressed()) con.ReadKeyCode();
      break;
    }
  }
  con.ClrScr();

  EditorState& e = s.state;
  // The reset comes before ClearImage, which places the cursor from the state's own CursorX and
  // CursorY. The command-line file loads last, because ClearImage replaces the image and empties
  // the file name.
  e = EditorState{};
  e.CurrentAttr = s.BlankAttr();
  HideCursor(con);
  ClearImage(s);
  s.lastBlock = BlockRect{};
  if (!s.firstArgument.empty()) LoadImageFile(s, s.firstArgument);
}

void SetCharSet(Session& s, int set) { s.state.CharSet = set; }

void ChangeAttr(Session& s, uint8_t (*change)(uint8_t)) {
  s.state.CurrentAttr = change(s.state.CurrentAttr);
}

void TypeMciCode(Session& s) {
  // The cast gives TypeChar byte values 0 to 255 even where char is signed.
  for (char c : MciListing(s)) TypeChar(s, static_cast<uint8_t>(c));
  Redraw(s);
}

using Command = void (*)(Session&);

// The table below states its own size: a row added without raising it does not compile, and a size
// set too high leaves entries with a null Run under scan code 0, which DispatchExtended handles
// before it searches.
struct ExtendedBinding {
  uint8_t Scan;
  Command Run;
};

// The extended keys of the main loop, dispatched on the scan code. F1..F10, Alt-F1..F10
// and Ctrl-F1..F5 are ranges and handled before this table.
constexpr std::array<ExtendedBinding, 37> kExtendedKeys = {{
    {scan::CtrlRight, [](Session& s) { ChangeAttr(s, NextBackground); }},
    {scan::CtrlLeft, [](Session& s) { ChangeAttr(s, PreviousBackground); }},
    {scan::CtrlUp, [](Session& s) { ChangeAttr(s, NextForeground); }},
    {scan::CtrlDown, [](Session& s) { ChangeAttr(s, PreviousForeground); }},
    {0x15, DeleteLine},           // Alt-Y
    {scan::AltUp, DeleteLine},
    {0x17, InsertLine},           // Alt-I
    {scan::AltDown, InsertLine},
    {scan::AltLeft, DeleteColumn},
    {scan::AltRight, InsertColumn},
    {scan::CtrlHome, [](Session& s) { MoveToTextEdge(s, scan::CtrlHome); }},
    {scan::CtrlEnd, [](Session& s) { MoveToTextEdge(s, scan::CtrlEnd); }},
    {scan::CtrlPgDn, BottomOfImage},
    {scan::CtrlPgUp, TopOfImage},
    {scan::PgUp, PageUp},
    {scan::PgDn, PageDown},
    {scan::Left, CursorLeft},
    {scan::Right, CursorRight},
    {scan::Up, CursorUp},
    {scan::Down, CursorDown},
    {scan::Home, CursorHome},
    {scan::End, CursorEnd},
    {0x32, [](Session& s) { s.state.LineDrawMode = !s.state.LineDrawMode; }},    // Alt-M
    {scan::AltMinus, [](Session& s) { s.state.ColorDrawMode = !s.state.ColorDrawMode; }},
    {0x24, ShellToDos},           // Alt-J
    {0x23, HelpPages},            // Alt-H
    {0x2D, [](Session& s) { s.state.QuitRequested = true; }},                    // Alt-X
    {0x1E, [](Session& s) { s.state.CurrentAttr = ColorPicker(s, s.state.CurrentAttr); }},  // Alt-A
    {0x16, GrabColor},            // Alt-U
    {0x1F, [](Session& s) { SaveImage(s, 1, 1, kImageCols, kImageRows); }},     // Alt-S
    {0x26, [](Session& s) { LoadImage(s, LoadMode::Load); }},                   // Alt-L
    {0x30, BlockCommand},         // Alt-B
    {0x2E, ConfirmClearImage},    // Alt-C
    {0x2F, ViewFile},             // Alt-V
    {0x21, ConfigMenu},           // Alt-F
    {0x10, TypeMciCode},          // Alt-Q
    {scan::Delete, DeleteChar},
}};

bool IsArrow(uint8_t scanCode) {
  return scanCode == scan::Up || scanCode == scan::Down || scanCode == scan::Left ||
         scanCode == scan::Right;
}

void DispatchExtended(Session& s, uint8_t scanCode) {
  EditorState& e = s.state;
  // LineDrawStep sees the cursor where it stood before the arrow's own command runs further down.
  if (e.LineDrawMode && IsArrow(scanCode)) LineDrawStep(s, scanCode);

  // F1 is scan code 0x3B, so subtracting 0x3A gives places 1 to 10 in the current set. In the same
  // way Alt-F1 at 0x68 picks set 1, and Ctrl-F1 at 0x5E picks set 11, up to 15 for Ctrl-F5.
  if (scanCode >= scan::F1 && scanCode <= scan::F1 + 9) {
    TypeChar(s, CurrentSetChar(s, scanCode - 0x3A));
  } else if (scanCode >= scan::AltF1 && scanCode <= scan::AltF1 + 9) {
    SetCharSet(s, scanCode - 0x67);
  } else if (scanCode >= scan::CtrlF1 && scanCode <= scan::CtrlF1 + 4) {
    SetCharSet(s, scanCode - 0x53);
  } else if (scanCode == scan::Insert) {
    e.InsertMode = !e.InsertMode;
  } else if (scanCode == 0x00) {
    TypeChar(s, 0xE0);
  } else {
    for (const ExtendedBinding& binding : kExtendedKeys) {
      if (binding.Scan == scanCode) {
        binding.Run(s);
        break;
      }
    }
  }

  // Done after the arrow's command, so the cell coloured is the one the cursor ends on. The view
  // code keeps TopLine at 1 or more, so a DrawnTop of 0 forces a redraw on the next pass.
  if (e.ColorDrawMode && IsArrow(scanCode)) {
    s.image.At(e.CursorX, e.CursorY).Attr = e.CurrentAttr;
    e.Modified = true;
    e.DrawnTop = 0;
  }
}

void Farewell(Session& s) {
  Console& con = s.console;
  WritePipe(con, "|16");
  con.ClrScr();
  WritePipeLn(con, "|15Thank You for using |09Va|01nt|08or|05e|13l |04v|121|08.|12121");
  WritePipeLn(con, "|03Drawn by |11the Vantorel developers |08- |05Copyright |13(c) 2026 "
                   "|15the Vantorel authors|07");
  ShowCursor(con);
}

}  // namespace

void DispatchKey(Session& s, KeyCode key) {
  const uint8_t ch = CharOfKey(key);
  if (IsExtended(key)) {
    DispatchExtended(s, ScanOf(key));
    return;
  }
  // Control codes without a case here, such as 0x01, are typed as characters.
  switch (ch) {
    case 0x09: TabKey(s); break;
    case 0x08: Backspace(s); break;
    case 0x0D: EnterKey(s); break;
    case 0x1B: PullDownMenus(s); break;
    default: TypeChar(s, ch); break;
  }
}

void ExitDialogue(Session& s) {
  Console& con = s.console;
  ShowCursor(con);
  ClearPromptLine(con);
  // The save comes before the exit question, so it has already run when the user then chooses to
  // stay.
  if (s.state.Modified && s.config.AskSaveChange &&
      AskYesNo(con, "|14The current image has not been saved.  Save it now? |07: |15", 'Y')) {
    SaveImage(s, 1, 1, kImageCols, kImageRows);
  }
  con.GotoXY(1, 25);
  con.ClrEol();
  ClearPromptLine(con);
  if (!AskYesNo(con, "|14Do you want to Exit from Vantorel |07: |15", 'Y')) {
    s.state.QuitRequested = false;
  }
  ClearPromptLine(con);
}

void MainLoopPass(Session& s) {
  Console& con = s.console;
  EditorState& e = s.state;
  // A command that changes cells without scrolling has to draw them itself or set DrawnTop to 0.
  if (e.TopLine != e.DrawnTop) {
    Redraw(s);
    e.DrawnTop = e.TopLine;
  }
  WriteStatusLine(s);
  // The status line ends on a |17 background, which must not carry over into what is written next.
  con.SetBackground(0);
  con.GotoXY(e.ScreenCol, e.ScreenRow);
  ShowCursor(con);
  KeyCode key = con.ReadKeyCode();
  HideCursor(con);
  // Rewriting the prompt row only once a key has come leaves the last command's message readable
  // until then, and doing it before the dispatch lets the new command write there.
  WriteFileNameLine(s);
  DispatchKey(s, key);
  e.ScreenCol = e.CursorX;
  if (e.QuitRequested) ExitDialogue(s);
}

void RunEditor(Session& s) {
  StartUp(s);
  do {
    MainLoopPass(s);
  } while (!s.state.QuitRequested);
  Farewell(s);
}

}  // namespace vantorel
