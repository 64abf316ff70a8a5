#pragma once
#include <span>

#include "menus/menu.h"

namespace vantorel {

// The five menus in bar order: Files, Options, Screen, Color, Help; each entry names its
// command of the registry (commands.h).
std::span<const Menu> AppMenus();

}  // namespace vantorel
