#pragma once
#include <span>

#include "menus/menu.h"

namespace vantorel {

// The five menus in bar order: Files, Options, Screen, Color, Help; each entry names its
// command. Its hot key and shown key come from the command's row (commands.h: AppMenus).
std::span<const Menu> MenuLayout();

}  // namespace vantorel
