#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "pc/screen_cell.h"
#include "platform/kept_results.h"
#include "platform/parameter_string.h"
#include "platform/terminal_capabilities.h"
#include "platform/terminal_colours.h"

namespace vantorel {

// What the terminal should show: `Width` x `Height` cells, row-major, at the top-left of
// its window, and the cursor at (CursorX, CursorY), 1-based. ChangedRows has a flag for each
// row, 0 where the row is as the frame of the update before had it; nullptr: any row may
// have changed.
struct Frame {
  const ScreenCell* Cells;
  int Width, Height;
  int CursorX, CursorY;
  CursorShape Shape;
  const uint8_t* ChangedRows = nullptr;
};

// Turns the screens a program wants shown into the bytes that take a terminal there. It
// keeps what the terminal shows (cells, graphic rendition, cursor) and sends only the
// difference: changed cells with the shortest cursor moves and one SGR sequence per colour
// change, and rows scrolled or shifted sideways where the terminal can do that in fewer
// bytes. The runs of changed cells go out in the order that changes the pen and moves the
// cursor least from where the last update left them. It does no I/O.
class ScreenWriter {
 public:
  ScreenWriter(TerminalCapabilities caps, ColourMode mode);

  ColourMode Mode() const { return mode_; }
  // Takes effect with the next update, which then paints every cell anew.
  void SetMode(ColourMode mode);
  // The terminal window's size; 0 x 0 (the start): the size of the frames.
  void SetWindowSize(int cols, int rows);
  // What the terminal shows is unknown (a new or resized window, one handed back): the
  // next update clears the screen and paints every cell.
  void Forget();

  // The bytes that take the terminal from what it shows to `frame`; valid until the next
  // call.
  const std::string& Update(const Frame& frame);
  // Attributes reset and the cursor shown in the terminal's own style; forgets the screen.
  std::string Finish();
  // What Finish sends at the most, for a signal handler to send at any moment.
  std::string RestoreBytes() const;

 private:
  // The parametrized capabilities whose results are kept.
  enum Parametrized { kUp, kDown, kLeft, kRight, kColumn, kRow, kInsert, kDelete, kCount };
  // A capability string sent `Times` times.
  struct Step {
    const std::string* Text = nullptr;
    int Times = 0;
    size_t Size() const { return Text != nullptr ? Text->size() * Times : 0; }
  };
  struct Move {
    std::array<Step, 3> Steps;
    size_t Size() const { return Steps[0].Size() + Steps[1].Size() + Steps[2].Size(); }
  };
  // Cells First..Last of row Y, written in one go; Pen is the first one's.
  struct Run {
    int Y, First, Last;
    Pen FirstPen, LastPen;
  };
  struct Position {
    int X, Y;
  };

  int WindowCols() const { return windowCols_ > 0 ? windowCols_ : width_; }
  int WindowRows() const { return windowRows_ > 0 ? windowRows_ : height_; }
  void Resize(int width, int height);
  bool Changed(int index) const { return unknown_[index] != 0 || !(want_[index] == shown_[index]); }
  bool RowChanged(int y) const;
  bool FindChangedRows();        // false when no row changed
  bool FindChangedCells(int y);  // false when none of row y's changed
  int ChangedCells(int y) const;
  int NextChanged(int y, int x) const;  // width_ when none
  int LastChanged(int y) const;

  const std::string& Param(Parametrized which, int n);
  const std::string& Address(int x, int y);
  bool Steps(Step& step, const std::string& one, Parametrized many, int n);
  Move PlanMove(Position from, int x, int y);
  Move FindMove(Position from, int x, int y);
  void MoveTo(int x, int y);
  size_t MoveSize(Position from, Position to);  // 0 when they are the same
  Position CursorOf(const Frame& frame) const;  // where the frame wants the cursor, 0-based
  void Emit(const Step& step);
  size_t PenChangeSize(const Pen& from, const Pen& to);
  bool RewriteIsCheaper(int from, int to, int y, const Pen& pen);
  size_t RewriteSize(int y, int from, int to, Pen& pen, size_t limit);

  bool LeftAlone(int x, int y) const;
  Position After(int x, int y) const;
  void Record(int x, int y);
  void Put(int x, int y);
  void CollectRuns(int y);
  size_t RunCost(Position& cursor, Pen& pen, const Run& run);
  size_t OrderRuns(const Frame& frame);
  void WriteRun(const Run& run);
  bool WriteRunsAroundCursor(const Frame& frame, size_t inOrder);
  void TryScroll();
  void Scroll(int first, int last, int by);
  bool TryShift(int y);
  void InsertAt(int x, int y);
  void DeleteAt(int x, int y);
  void CountUnknown(int y);
  void PlaceCursor(const Frame& frame);

  TerminalCapabilities caps_;
  bool savesPen_;  // the cursor's save and restore take the pen along (DECSC, DECRC)
  ColourMode mode_;
  int windowCols_ = 0, windowRows_ = 0;
  int width_ = 0, height_ = 0;
  std::vector<ScreenCell> shown_;
  std::vector<uint8_t> unknown_;      // 1 where what the terminal shows is not known
  std::vector<int> unknownInRow_;     // how many of each row's cells are unknown
  std::vector<uint8_t> changedRows_;  // this update's rows that differ from what is shown
  std::vector<int> firstChanged_, lastChanged_;  // and the first and last changed cell of each
  bool cleared_ = false;                         // false: the next update clears the screen first
  Pen pen_;
  int cx_ = -1, cy_ = -1;  // the cursor, 0-based; -1 when unknown
  int visibility_ = -1;    // 0 hidden, 1 normal, 2 very visible; -1 unknown
  int style_ = -1;         // the cursor style last sent
  const ScreenCell* want_ = nullptr;
  const uint8_t* wantChanged_ = nullptr;  // the frame's ChangedRows
  std::string out_, scratch_;
  std::array<std::vector<std::string>, kCount> params_;
  std::vector<std::string> addresses_;
  // The forms of the parametrized capabilities, where they can be formatted directly.
  std::array<std::optional<ParameterString>, kCount> paramForms_;
  std::optional<ParameterString> addressForm_;
  std::vector<Run> runs_;
  // The moves planned and the sizes of pen changes measured: ordering the runs asks for the
  // same ones again, and their writing too.
  KeptResults<Move, 32> planned_;
  KeptResults<size_t, 32> penChanges_;
};

}  // namespace vantorel
