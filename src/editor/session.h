#pragma once
#include <cstdint>
#include <string>

#include "console/console.h"
#include "editor/config.h"
#include "editor/editor_state.h"
#include "editor/status_line_cells.h"
#include "editor/undo_history.h"
#include "image/image_buffer.h"
#include "platform/memory.h"

namespace vantorel {

// A rectangle of image cells, corners inclusive. LastBlock starts as (255, 0, 255, 0):
// a column above 80 means no block has been marked yet.
struct BlockRect {
  int X1 = 255, Y1 = 0, X2 = 255, Y2 = 0;
};

// The editor's whole context, created once in main (or per test) and passed by reference
// to every command: the console it draws on, the heap service, the image and editor
// state, the settings and the records that outlive a single command.
struct Session {
  Session(Console& c, Memory& m) : console(c), memory(m) {}

  Console& console;
  Memory& memory;
  ImageBuffer image;
  EditorState state;
  Config config;
  // Folders, each with a trailing "/" ("" for none): the program's own (a VANTOREL.INI or a
  // listing there wins, the portable way), the user's settings and listings, the installed
  // listings, and the one VANTOREL.INI was read from and is written to.
  std::string programDir;
  std::string userConfigDir, userDataDir, installedDataDir;
  std::string settingsDir;
  // The autosave journal's folder ("" for none) and the journal this process last wrote there
  // ("" while it has none).
  std::string stateDir;
  std::string journalFile;
  std::string firstArgument;  // the command-line file, empty when none
  BlockRect lastBlock;
  UndoHistory undo;  // the steps of the edited image since it was loaded
  UndoRun undoRun;   // the run the last key belonged to
  StatusLineCells statusLine;
  FileNameLineCells fileNameLine;
  // The font Logo Text drew with last in this run: its file ("" for none) and place in it.
  std::string lastFontFile;
  int lastFontIndex = 0;

  uint8_t BlankAttr() const { return static_cast<uint8_t>(config.DefaultAttr); }
  Cell BlankCell() const { return Cell{' ', BlankAttr()}; }
};

}  // namespace vantorel
