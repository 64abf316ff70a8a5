#pragma once
#include <span>

#include "editor/session.h"
#include "menus/menu.h"

namespace vantorel {

// Esc in the editor: the menu bar and its menus; returns the chosen command (None after Esc)
// once the editor screen is repainted.
CommandId PullDownMenus(Session& s, std::span<const Menu> menus);
// The bar and the menus, from opening on the first until a command is chosen or Esc pressed.
CommandId ChooseMenuCommand(Session& s, std::span<const Menu> menus);

}  // namespace vantorel
