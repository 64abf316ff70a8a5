#pragma once
#include <optional>
#include <string>

namespace vantorel {

// What a terminal type can do, as terminfo describes it (the capability names in the
// comments). An empty string: the terminal lacks the capability.
struct TerminalCapabilities {
  std::string CursorAddress;                                          // cup
  std::string CursorUp, CursorDown, CursorLeft, CursorRight;          // cuu1 cud1 cub1 cuf1
  std::string CursorUpBy, CursorDownBy, CursorLeftBy, CursorRightBy;  // cuu cud cub cuf
  std::string ColumnAddress, RowAddress;                              // hpa vpa
  std::string CarriageReturn;                                         // cr
  std::string ClearScreen;                                            // clear
  std::string ScrollRegion;                                           // csr
  std::string ScrollForward, ScrollReverse;                           // ind ri
  std::string InsertChar, InsertChars, DeleteChar, DeleteChars;       // ich1 ich dch1 dch
  std::string HideCursor, ShowCursor, VeryVisibleCursor;              // civis cnorm cvvis
  std::string SetCursorStyle, ResetCursorStyle;                       // Ss Se
  std::string EnterFullScreen, LeaveFullScreen;                       // smcup rmcup
  std::string ResetAttributes;                                        // sgr0
  std::string SaveCursor, RestoreCursor;                              // sc rc
  bool AutoMargin = false;         // am: writing the last column moves to the next row
  bool WaitsInLastColumn = false;  // xenl: ... only with the next character
  int Colours = 0;                 // colors
  bool DirectColour = false;       // RGB or Tc: 24-bit colours
};

// The capabilities of terminal type `term` (for the window on `fd`); nothing when terminfo
// does not know it.
std::optional<TerminalCapabilities> ReadTerminfo(const std::string& term, int fd);

// A parametrized capability with its parameters filled in (terminfo's tiparm).
std::string FormatCapability(const std::string& capability, int first, int second = 0);

}  // namespace vantorel
