#include "app/start_up.h"

#include "console/pipe_writer.h"
#include "console/prompts.h"
#include "console/screens.h"
#include "console/uncrunch.h"
#include "console/version.h"
#include "editor/view.h"
#include "files/load_image.h"

namespace vantorel {

namespace {

// How long the splash screen stays without a key.
constexpr int kSplashMs = 1500;

}  // namespace

void StartUp(Session& s) {
  Console& con = s.console;
  con.SetTextMode();
  HideCursor(con);
  WritePipe(con, "|16");
  con.ClrScr();
  con.Resize(kPageSize);  // the splash is a page
  Uncrunch(SplashScreen(), con.Cells());
  con.GotoXY(74, 15);
  WritePipe(con, VersionTag());
  if (con.WaitForKey(kSplashMs)) {
    while (con.KeyPressed()) con.ReadKeyCode();
  }
  con.ClrScr();

  EditorState& e = s.state;
  e = EditorState{};
  e.CurrentAttr = s.BlankAttr();
  HideCursor(con);
  ClearImage(s);
  s.lastBlock = BlockRect{};
  if (!s.firstArgument.empty()) LoadImageFile(s, s.firstArgument);
  s.undo.Reset(s.image);
  s.undoRun = {};
}

void Farewell(Session& s) {
  Console& con = s.console;
  con.Resize(kPageSize);  // a page, and the rows Close prints are 80 columns wide
  WritePipe(con, "|16");
  con.ClrScr();
  WritePipeLn(con, "|15Thank You for using " + ColouredTitle());
  WritePipeLn(con,
              "|03Drawn by |11the Vantorel developers |08- |05Copyright |13(c) 2026 "
              "|15the Vantorel authors|07");
  ShowCursor(con);
}

}  // namespace vantorel
