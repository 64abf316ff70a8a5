#include "platform/terminal_capabilities.h"

// term.h names every capability as a macro: it stays in this file.
#include <term.h>

namespace vantorel {

namespace {

// Without the delays some descriptions pad their strings with ("$<5>"): they are for tputs,
// and a terminal would show them.
std::string String(const char* name) {
  char* value = tigetstr(name);
  // tigetstr returns null for a capability the terminal lacks and -1 for a name that is no string
  // capability; both become the empty string.
  if (value == nullptr || value == reinterpret_cast<char*>(-1)) return "";
  std::string text = value;
  for (size_t delay; (delay = text.find("$<")) != std::string::npos;) {
    const size_t end = text.find('>', delay);
    // For "$<5>" found at 3 the ">" is at 6, so 4 characters go. A delay without its ">" takes the
    // rest of the string, which also lets the loop end.
    text.erase(delay, end == std::string::npos ? std::string::npos : end + 1 - delay);
  }
  return text;
}

// tigetflag gives -1 for a name that is no flag, so a plain test for non-zero would be wrong.
bool Flag(const char* name) { return tigetflag(name) > 0; }

}  // namespace

std::optional<TerminalCapabilities> ReadTerminfo(const std::string& term, int fd) {
  int error = 0;
  if (setupterm(term.c_str(), fd, &error) != 0) return std::nullopt;
  TerminalCapabilities caps;
  caps.CursorAddress = String("cup");
  caps.CursorUp = String("cuu1");
  caps.CursorDown = String("cud1");
  caps.CursorLeft = String("cub1");
  caps.CursorRight = String("cuf1");
  caps.CursorUpBy = String("cuu");
  caps.CursorDownBy = String("cud");
  caps.CursorLeftBy = String("cub");
  caps.CursorRightBy = String("cuf");
  caps.ColumnAddress = String("hpa");
  caps.RowAddress = String("vpa");
  caps.CarriageReturn = String("cr");
  caps.ClearScreen = String("clear");
  caps.ScrollRegion = String("csr");
  caps.ScrollForward = String("ind");
  caps.ScrollReverse = String("ri");
  caps.InsertChar = String("ich1");
  caps.InsertChars = String("ich");
  caps.DeleteChar = String("dch1");
  caps.DeleteChars = String("dch");
  caps.HideCursor = String("civis");
  caps.ShowCursor = String("cnorm");
  caps.VeryVisibleCursor = String("cvvis");
  caps.SetCursorStyle = String("Ss");
  caps.ResetCursorStyle = String("Se");
  caps.EnterFullScreen = String("smcup");
  caps.LeaveFullScreen = String("rmcup");
  caps.ResetAttributes = String("sgr0");
  caps.SaveCursor = String("sc");
  caps.RestoreCursor = String("rc");
  caps.AutoMargin = Flag("am");
  caps.WaitsInLastColumn = Flag("xenl");
  caps.Colours = tigetnum("colors");
  caps.DirectColour = Flag("RGB") || Flag("Tc") || tigetnum("RGB") > 0;
  del_curterm(cur_term);
  return caps;
}

std::string FormatCapability(const std::string& capability, int first, int second) {
  const char* text = tiparm(capability.c_str(), first, second);
  return text != nullptr ? text : "";
}

}  // namespace vantorel
