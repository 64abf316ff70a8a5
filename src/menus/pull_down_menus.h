#pragma once
#include <string>
#include <string_view>

#include "editor/session.h"

namespace vantorel {

// The number of a menu command: (menu - 1) * 10 + entry, menus 1..5 in bar order and
// entries 1..10; 0 when the menus were left with Esc. 41 is the Help menu.
using MenuCommand = int;

// Esc in the editor: the menu bar and its five menus; runs the chosen command after the
// editor screen is repainted.
void PullDownMenus(Session& s);
// The bar and the menus, from opening on Files until a command is chosen or Esc pressed.
MenuCommand ChooseMenuCommand(Session& s);
void PerformMenuCommand(Session& s, MenuCommand command);

}  // namespace vantorel
