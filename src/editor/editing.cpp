#include "editor/editing.h"

#include <algorithm>

#include "console/prompts.h"
#include "editor/changes.h"
#include "editor/cursor.h"
#include "editor/view.h"
#include "editor/view_position.h"
#include "image/image_shift.h"
#include "pc/key_codes.h"

namespace vantorel {

namespace {

// The last column that typing in insert mode and deleting shift cells to or from: the row's
// end, or in mirror mode, left of the centre line, the centre, so that the mirrored edit
// (editor/mirror_mode.h) shifts the other half the other way.
int ShiftEnd(const Session& s) {
  const int width = s.image.Width(), x = s.state.CursorX;
  return s.state.MirrorMode && x < width + 1 - x ? width / 2 : width;
}

uint8_t StepBackground(uint8_t attr, int step, bool ice) {
  return OnBackground(attr, Background(attr, ice) + step, ice);
}

}  // namespace

void TypeChar(Session& s, uint8_t ch) {
  EditorState& e = s.state;
  if (e.InsertMode) ShiftCellsRight(s.image, e.CursorX, e.CursorY, ShiftEnd(s));
  s.image.At(e.CursorX, e.CursorY) = Cell{ch, e.CurrentAttr};
  CursorRight(s);
}

void DeleteChar(Session& s) {
  EditorState& e = s.state;
  const int end = ShiftEnd(s);
  ShiftCellsLeft(s.image, e.CursorX, e.CursorY, end);
  s.image.At(end, e.CursorY) = s.BlankCell();
}

void Backspace(Session& s) {
  EditorState& e = s.state;
  if (e.CursorX > 1) {
    CursorLeft(s);
    if (e.InsertMode) {
      DeleteChar(s);
    } else {
      // A space in the current colour, not the blank cell.
      s.image.At(e.CursorX, e.CursorY) = Cell{' ', e.CurrentAttr};
    }
  } else if (e.CursorY > 1 && s.config.BackSpaceWrap) {
    CursorUp(s);
    MoveToTextEdge(s, scan::CtrlEnd);
    if (e.CursorX == s.image.Width()) DeleteChar(s);
  }
}

void TabKey(Session& s) {
  const EditorState& e = s.state;
  // Stops are the multiples of 8: column 1 goes to 8, and 8 goes to 16.
  if (e.CursorX < s.image.Width()) MoveCursorTo(s, (e.CursorX / 8 + 1) * 8, e.CursorY);
}

void EnterKey(Session& s) {
  CursorHome(s);
  CursorDown(s);
}

void InsertLine(Session& s) {
  ShiftRowsDown(s.image, s.state.CursorY);
  Cell* row = s.image.Row(s.state.CursorY);
  std::fill(row, row + s.image.Width(), s.BlankCell());
}

void DeleteLine(Session& s) {
  ShiftRowsUp(s.image, s.state.CursorY);
  Cell* row = s.image.Row(s.image.Height());
  std::fill(row, row + s.image.Width(), s.BlankCell());
}

void InsertColumn(Session& s) {
  const int x = s.state.CursorX;
  for (int y = 1; y <= s.image.Height(); ++y) {
    ShiftCellsRight(s.image, x, y);
    s.image.At(x, y) = s.BlankCell();
  }
}

void DeleteColumn(Session& s) {
  const int x = s.state.CursorX;
  for (int y = 1; y <= s.image.Height(); ++y) {
    ShiftCellsLeft(s.image, x, y);
    s.image.At(s.image.Width(), y) = s.BlankCell();
  }
}

void ConfirmClearImage(Session& s) {
  Console& con = s.console;
  ClearPromptLine(con);
  ShowCursor(con);
  if (AskYesNo(con, "|14Do you want to CLEAR memory and start over? |07: |15", 'N')) {
    ClearImage(s);
  }
  HideCursor(con);
  ClearPromptLine(con);
  ViewPaintedOver(s);
}

uint8_t NextForeground(uint8_t attr) { return WithForeground(attr, Foreground(attr) + 1); }

uint8_t PreviousForeground(uint8_t attr) { return WithForeground(attr, Foreground(attr) - 1); }

uint8_t NextBackground(uint8_t attr, bool ice) { return StepBackground(attr, 1, ice); }

uint8_t PreviousBackground(uint8_t attr, bool ice) { return StepBackground(attr, -1, ice); }

void GrabColor(Session& s) {
  s.state.CurrentAttr = s.image.At(s.state.CursorX, s.state.CursorY).Attr;
}

}  // namespace vantorel
