#pragma once
#include <string>
#include <string_view>

#include "editor/session.h"

namespace vantorel {

// Esc in the editor: the menu bar and its five menus; runs the chosen command after the
// editor screen is repainted.
void PullDownMenus(Session& s);
std::string StripColorCodes(std::string_view text);

}  // namespace vantorel
