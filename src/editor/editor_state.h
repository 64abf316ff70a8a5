#pragma once
#include <cstdint>
#include <string>

#include "editor/direction.h"
#include "editor/half_block.h"

namespace vantorel {

// A left-button drag in the editor: held since a press on image cell (X, Y); Moved once
// the button moved with it; LiftPen when the drag put the half-block pen down.
struct MouseDrag {
  bool Held = false;
  bool Moved = false;
  bool LiftPen = false;
  int X = 0, Y = 0;
};

// What Ctrl-S repeats for the file that the last load or whole-image save made current:
// its name, its format (as the settings file numbers formats; 0 when unknown) and, when an
// Alt-S wrote it, that save's answers.
struct SaveAgainRecord {
  std::string Name;
  int Format = 0;
  bool Answered = false;
  bool ClearScreen = false;
  bool MoveCursor = false;
};

// The cursor, view, modes, colour, character set and file name of the editor.
// Invariants kept by the routines of editor/view_position.h, the only ones that move the
// cursor and the view: CursorY == TopLine + ScreenRow - 1, 1 <= TopLine <= the image's
// height - ViewRows + 1, 1 <= ScreenRow <= ViewRows, CursorX == LeftColumn + ScreenCol - 1,
// 1 <= ScreenCol <= ViewCols (editor/view_size.h). DrawnTop and DrawnLeft are the TopLine
// and LeftColumn that the view's screen rows show; DrawnTop 0 = stale.
struct EditorState {
  int CursorY = 1;
  int DrawnTop = 0;
  int TopLine = 1;
  bool ColorDrawMode = false;
  bool LineDrawMode = false;
  bool InsertMode = false;
  bool Modified = false;
  unsigned ImageChanges = 0;  // how often the image changed (changes.h)
  unsigned CleanMarks = 0;    // how often the image became saved, loaded or new (changes.h)
  // The rows changed since the autosave journal last took a copy (changes.h widens them, the
  // journal clears them): none while UncopiedFirst is 0; with UncopiedWhole anything, the
  // size and the SAUCE record, palette and font included.
  int UncopiedFirst = 0, UncopiedLast = 0;
  bool UncopiedWhole = true;
  bool QuitRequested = false;
  int CharSet = 1;
  uint8_t CurrentAttr = 0x0F;
  int CursorX = 1;
  int ScreenCol = 1;
  int ScreenRow = 1;
  int LeftColumn = 1;  // the image column in screen column 1
  int DrawnLeft = 1;
  // When the view is stale only because image rows changed (editor/changes.h): rows
  // StaleFirst..StaleLast, changed while the screen showed the view from StaleTop; StaleFirst 0
  // when the whole view must be drawn.
  int StaleFirst = 0, StaleLast = 0, StaleTop = 0;
  std::string CurrentFileName;
  SaveAgainRecord SaveAgain;
  std::string FileFolder;  // of this run's last load or save, where the file picker opens
  Direction LastDirection = Direction::None;  // of the last cursor step
  // The half-block brush: the cursor addresses one half of its cell; with the pen down
  // every arrow paints the half it arrives on.
  bool HalfBlockMode = false;
  Half CursorHalf = Half::Upper;
  bool PenDown = false;
  // The shading brush (editor/shading.h), never on with the half-block brush; it shares the
  // pen.
  bool ShadingMode = false;
  // Mirror mode (editor/mirror_mode.h).
  bool MirrorMode = false;
  // The image loaded last has a 512-character font, and the prompt row has not said yet
  // that the terminal shows only the first 256.
  bool WideFontUnnoted = false;
  MouseDrag Drag;
};

}  // namespace vantorel
