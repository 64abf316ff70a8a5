#include "menus/pull_down_menus.h"

// Placeholder until this command is built.

namespace vantorel {

void PullDownMenus(Session&) {}
std::string StripColorCodes(std::string_view text) { return std::string(text); }

}  // namespace vantorel
