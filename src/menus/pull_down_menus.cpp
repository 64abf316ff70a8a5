#include "menus/pull_down_menus.h"

#include <array>
#include <string>

#include "config/config_menu.h"
#include "console/pipe_codes.h"
#include "console/pipe_writer.h"
#include "console/read_choice.h"
#include "editor/color_picker.h"
#include "editor/editing.h"
#include "editor/view.h"
#include "files/load_image.h"
#include "files/save_image.h"
#include "files/view_file.h"
#include "menus/help_pages.h"
#include "menus/menu_table.h"
#include "menus/shell.h"
#include "platform/key_codes.h"

namespace vantorel {

namespace {

constexpr const char* kBar =
    "|17    |11F|14iles    |11O|14ptions    |11S|14creen    |11C|14olor    |11H|14elp    ";
constexpr int kMaxEntries = 10;
constexpr uint8_t kEnter = 13, kEsc = 27;

struct MenuState {
  int open = 1;
  MenuCommand command = 0;
  bool done = false;
};

// The keys that switch menus, by scan code.
struct SwitchKey {
  uint8_t Scan;
  int Menu;
};
constexpr std::array<SwitchKey, 4> kSwitchKeys = {{
    {0x21, 1},  // Alt-F
    {0x18, 2},  // Alt-O
    {0x1F, 3},  // Alt-S
    {0x2E, 4},  // Alt-C
}};
constexpr uint8_t kAltH = 0x23;
constexpr MenuCommand kHelpCommand = 41;

void DrawFrameRow(Console& con, int x, int y, int width, char left, char right) {
  con.GotoXY(x, y);
  WritePipe(con, "|17|09" + std::string(1, left) + std::string(width, '\xC4') + right);
}

void DrawEntries(Console& con, const Menu& menu, int selected) {
  for (size_t i = 0; i < menu.Entries.size(); ++i) {
    con.GotoXY(menu.BoxColumn, static_cast<int>(i) + 3);
    const std::string text = MenuEntryText(menu.Entries[i]);
    const bool isSelected = static_cast<int>(i) + 1 == selected;
    WritePipe(con, "|17|09\xB3");
    WritePipe(con, isSelected ? "|22|14" + StripColorCodes(text) : text);
    WritePipe(con, "|17|09\xB3");
  }
}

// Puts image rows TopLine+1 .. TopLine+22 back on screen rows 2..23, removing the box.
void RestoreRowsUnderMenu(Session& s) {
  for (int row = 2; row <= kViewRows; ++row) {
    const Cell* cells = s.image.Row(s.state.TopLine + row - 1);
    for (int x = 1; x <= kImageCols; ++x) {
      s.console.At(x, row) = ScreenCell{cells[x - 1].Char, cells[x - 1].Attr};
    }
  }
}

MenuCommand CommandOf(int menu, int entry) { return (menu - 1) * 10 + entry; }

// An extended key in the open menu, which has `count` entries. True when the menu closes:
// another menu is to open, or Alt-H chose the help pages.
bool ActOnScanCode(uint8_t scanCode, int count, MenuState& state, int& selected) {
  const int menuCount = static_cast<int>(Menus().size());
  for (const SwitchKey& key : kSwitchKeys) {
    if (key.Scan == scanCode) {
      state.open = key.Menu;
      return true;
    }
  }
  switch (scanCode) {
    case kAltH:
      state.command = kHelpCommand;
      state.done = true;
      return true;
    case scan::Right: state.open = state.open % menuCount + 1; return true;
    case scan::Left: state.open = (state.open + menuCount - 2) % menuCount + 1; return true;
    case scan::Up:
      if (count > 0) selected = selected == 1 ? count : selected - 1;
      return false;
    case scan::Down:
      if (count > 0) selected = selected == count ? 1 : selected + 1;
      return false;
    default: return false;
  }
}

void OpenMenu(Session& s, MenuState& state) {
  Console& con = s.console;
  const int m = state.open;
  const Menu& menu = Menus()[m - 1];
  const int count = static_cast<int>(menu.Entries.size());
  std::array<char, kMaxEntries> hotKeys{};
  for (int i = 0; i < count; ++i) hotKeys[i] = menu.Entries[i].HotKey;
  int selected = 1;

  con.GotoXY(menu.BoxColumn + 1, 1);
  WritePipe(con, "|14|22" + std::string(menu.Title));
  if (count > 0) {
    DrawFrameRow(con, menu.BoxColumn, 2, menu.InnerWidth, '\xDA', '\xBF');
    DrawFrameRow(con, menu.BoxColumn, count + 3, menu.InnerWidth, '\xC0', '\xD9');
  }

  // The cleared slots' hot key 0 is also what an extended key reads as.
  const std::string accepted =
      std::string{'\0', static_cast<char>(kEnter), static_cast<char>(kEsc)} +
      std::string(hotKeys.begin(), hotKeys.end());
  bool close = false;
  while (!close) {
    DrawEntries(con, menu, selected);
    const uint8_t ch = ReadChoice(con, accepted);
    if (ch == 0) {
      close = ActOnScanCode(con.ReadChar(), count, state, selected);
      continue;
    }
    if (ch == kEnter) state.command = CommandOf(m, selected);
    for (int i = 0; i < count; ++i) {
      if (hotKeys[i] == static_cast<char>(ch)) state.command = CommandOf(m, i + 1);
    }
    state.done = close = true;  // Enter, Esc or a hot key
  }
  RestoreRowsUnderMenu(s);
}

using Command = void (*)(Session&);
struct CommandBinding {
  MenuCommand Number;
  Command Run;
};

constexpr CommandBinding kCommands[] = {
    {1, [](Session& s) { LoadImage(s, LoadMode::Load); }},
    {2, ViewFile},
    {3, [](Session& s) { SaveImage(s, 1, 1, kImageCols, kImageRows); }},
    {4, [](Session& s) { s.state.QuitRequested = true; }},
    {11, ShellToDos},
    {12, [](Session& s) { s.state.ColorDrawMode = !s.state.ColorDrawMode; }},
    {13, [](Session& s) { s.state.LineDrawMode = !s.state.LineDrawMode; }},
    {14, ConfigMenu},
    {21, ConfirmClearImage},
    {22, InsertLine},
    {23, DeleteLine},
    {24, InsertColumn},
    {25, DeleteColumn},
    {31, [](Session& s) { s.state.CurrentAttr = ColorPicker(s, s.state.CurrentAttr); }},
    {32, GrabColor},
    {41, HelpPages},
};

}  // namespace

MenuCommand ChooseMenuCommand(Session& s) {
  MenuState state;
  while (!state.done) {
    s.console.GotoXY(1, 1);
    WritePipe(s.console, kBar);
    OpenMenu(s, state);
  }
  return state.command;
}

void PerformMenuCommand(Session& s, MenuCommand command) {
  for (const CommandBinding& binding : kCommands) {
    if (binding.Number == command) binding.Run(s);
  }
}

void PullDownMenus(Session& s) {
  const MenuCommand command = ChooseMenuCommand(s);
  Redraw(s);
  WritePipe(s.console, "|14|16");
  PerformMenuCommand(s, command);
}

}  // namespace vantorel
