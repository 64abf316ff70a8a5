#pragma once
#include <span>
#include <string>
#include <vector>

namespace vantorel {

// What a menu entry chooses: a command id of the program's command registry, which gives
// it its meaning. 0 is no command (the menus were left with Esc).
using MenuCommand = int;

// One entry of a pull-down menu: its text with colour codes, the shortcut character shown
// after the separator in the last column (display only), its hot key, the upper-case
// letter drawn in light cyan, and the command it chooses.
struct MenuEntry {
  std::string Text;
  char Shortcut;
  char HotKey;
  MenuCommand Command;
};

// A pull-down menu: the title in the bar, the box's left column (one left of the title)
// and its inner width, the visible width of every entry, and the letter that opens it with
// Alt while the menus are open. A menu without entries chooses `Command` with Enter or
// with its Alt letter.
struct Menu {
  const char* Title;
  int BoxColumn;
  int InnerWidth;
  char AltLetter;
  std::vector<MenuEntry> Entries;
  MenuCommand Command = 0;
};

// The entry as drawn: its text, the separator and the shortcut.
std::string MenuEntryText(const MenuEntry& entry);

}  // namespace vantorel
