#pragma once
#include <span>
#include <string>
#include <vector>

#include "menus/command_id.h"

namespace vantorel {

// One entry of a pull-down menu: its text with colour codes, the command it chooses, the
// shortcut character shown after the separator in the last column (display only) and its
// hot key, the upper-case letter drawn in light cyan. The program's menus take the last two
// from the command's row of the registry.
struct MenuEntry {
  std::string Text;
  CommandId Command;
  char Shortcut = ' ';
  char HotKey = 0;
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
  CommandId Command = CommandId::None;
};

// The entry as drawn: its text, the separator and the shortcut.
std::string MenuEntryText(const MenuEntry& entry);

}  // namespace vantorel
