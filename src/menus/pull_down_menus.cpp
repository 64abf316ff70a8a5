#include "menus/pull_down_menus.h"

#include <cstring>
#include <string>

#include "console/pipe_writer.h"
#include "console/read_choice.h"
#include "editor/view.h"
#include "editor/view_size.h"
#include "menus/menu.h"
#include "pc/key_codes.h"
#include "text/pipe_codes.h"

namespace vantorel {

namespace {

constexpr const char* kBar =
    "|17    |11F|14iles    |11O|14ptions    |11S|14creen    |11C|14olor    |11H|14elp    ";

struct MenuState {
  int open = 1;
  CommandId command = CommandId::None;
  bool done = false;
};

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

// Puts the view's image rows back on screen rows 2 and below, removing the box.
void RestoreRowsUnderMenu(Session& s) {
  DrawImageRows(s.console, s.image, ViewOf(s.state), 2, ViewRows(s.console));
}

// An extended key in the open menu, which has `count` entries. True when the menu closes:
// another menu is to open, or the Alt letter of a menu without entries chose its command.
bool ActOnScanCode(std::span<const Menu> menus, uint8_t scanCode, int count, MenuState& state,
                   int& selected) {
  const int menuCount = static_cast<int>(menus.size());
  for (int m = 0; m < menuCount; ++m) {
    if (ScanOf(AltKey(menus[m].AltLetter)) != scanCode) continue;
    if (menus[m].Entries.empty()) {
      state.command = menus[m].Command;
      state.done = true;
    } else {
      state.open = m + 1;
    }
    return true;
  }
  switch (scanCode) {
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

// The mouse in the open menu, `menu` of `menus`, true when it closes: a press on a title in
// the bar opens that menu (or chooses the command of one without entries), on an entry
// chooses it, outside the box closes the menus; the wheel moves the selection.
bool ActOnMouse(std::span<const Menu> menus, const Menu& menu, const MouseEvent& mouse,
                MenuState& state, int& selected) {
  const int count = static_cast<int>(menu.Entries.size());
  if (mouse.Action == MouseAction::WheelUp || mouse.Action == MouseAction::WheelDown) {
    return ActOnScanCode(menus, mouse.Action == MouseAction::WheelUp ? scan::Up : scan::Down, count,
                         state, selected);
  }
  if (!mouse.Is(MouseAction::Press)) return false;
  if (mouse.Y == 1) {
    for (const Menu& m : menus) {
      const int title = m.BoxColumn + 1, width = static_cast<int>(std::strlen(m.Title));
      if (mouse.X >= title && mouse.X < title + width)
        return ActOnScanCode(menus, ScanOf(AltKey(m.AltLetter)), count, state, selected);
    }
  }
  const bool inBox = count > 0 && mouse.X >= menu.BoxColumn &&
                     mouse.X <= menu.BoxColumn + menu.InnerWidth + 1 && mouse.Y >= 2 &&
                     mouse.Y <= count + 3;
  const int entry = mouse.Y - 2;
  if (inBox && entry >= 1 && entry <= count) {
    state.command = menu.Entries[entry - 1].Command;
  } else if (inBox) {
    return false;  // the frame
  }
  state.done = true;
  return true;
}

void OpenMenu(Session& s, std::span<const Menu> menus, MenuState& state) {
  Console& con = s.console;
  const Menu& menu = menus[state.open - 1];
  const int count = static_cast<int>(menu.Entries.size());
  std::string hotKeys;
  for (const MenuEntry& entry : menu.Entries) hotKeys += entry.HotKey;
  int selected = 1;

  con.GotoXY(menu.BoxColumn + 1, 1);
  WritePipe(con, "|14|22" + std::string(menu.Title));
  if (count > 0) {
    DrawFrameRow(con, menu.BoxColumn, 2, menu.InnerWidth, '\xDA', '\xBF');
    DrawFrameRow(con, menu.BoxColumn, count + 3, menu.InnerWidth, '\xC0', '\xD9');
  }

  // 0 is what an extended key reads as.
  const std::string accepted =
      std::string{'\0', static_cast<char>(chr::Enter), static_cast<char>(chr::Esc)} + hotKeys;
  bool close = false;
  while (!close) {
    DrawEntries(con, menu, selected);
    const uint8_t ch = ReadChoice(con, accepted);
    if (ch == 0) {
      const uint8_t scanCode = con.ReadChar();
      close = scanCode == scan::Mouse ? ActOnMouse(menus, menu, con.Mouse(), state, selected)
                                      : ActOnScanCode(menus, scanCode, count, state, selected);
      continue;
    }
    if (ch == chr::Enter)
      state.command = count > 0 ? menu.Entries[selected - 1].Command : menu.Command;
    for (int i = 0; i < count; ++i) {
      if (hotKeys[i] == static_cast<char>(ch)) state.command = menu.Entries[i].Command;
    }
    state.done = close = true;  // Enter, Esc or a hot key
  }
  RestoreRowsUnderMenu(s);
}

}  // namespace

std::string MenuEntryText(const MenuEntry& entry) { return entry.Text + '\xFA' + entry.Shortcut; }

CommandId ChooseMenuCommand(Session& s, std::span<const Menu> menus) {
  MenuState state;
  while (!state.done) {
    s.console.GotoXY(1, 1);
    WritePipe(s.console, kBar);
    OpenMenu(s, menus, state);
  }
  return state.command;
}

CommandId PullDownMenus(Session& s, std::span<const Menu> menus) {
  const CommandId command = ChooseMenuCommand(s, menus);
  Redraw(s);
  WritePipe(s.console, "|14|16");
  return command;
}

}  // namespace vantorel
