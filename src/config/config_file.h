#pragma once
#include <string>
#include <string_view>
#include <utility>

#include "editor/session.h"

namespace vantorel {

// Sets every setting to its default, then applies the valid lines of
// programDir + "VANTOREL.INI".
void LoadConfig(Session& s);
// Rewrites VANTOREL.INI from the settings, keeping comments and order (VANTOREL.INW is
// written, the old file kept as VANTOREL.IN~).
void SaveConfig(Session& s);
// Key and value of a settings line, cut at the first "=", trimmed and upper-cased.
std::pair<std::string, std::string> SplitSetting(std::string_view line);

}  // namespace vantorel
