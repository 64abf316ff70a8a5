#pragma once
#include <span>
#include <string>
#include <vector>

namespace vantorel {

// One entry of a pull-down menu: its text with colour codes, the shortcut character shown
// after the separator in the last column (display only) and its hot key, the upper-case
// letter drawn in light cyan.
struct MenuEntry {
  std::string Text;
  char Shortcut;
  char HotKey;
};

// A pull-down menu: the title in the bar, the box's left column (one left of the title)
// and its inner width, the visible width of every entry.
struct Menu {
  const char* Title;
  int BoxColumn;
  int InnerWidth;
  std::vector<MenuEntry> Entries;
};

// The five menus in bar order: Files, Options, Screen, Color, Help.
std::span<const Menu> Menus();
// The entry as drawn: its text, the separator and the shortcut.
std::string MenuEntryText(const MenuEntry& entry);

}  // namespace vantorel
