#pragma once
#include <string>
#include <string_view>

#include "text/strings.h"  // ShownName, ShownPath

namespace vantorel {

// The naming rules shared by the save, load and picker commands.

// A name without its directory part: everything after the last "/".
std::string BaseName(std::string_view name);
// `extension` in the case of `name`: upper case when the name's base holds no lower-case
// letter, lower case otherwise (NEW gets .ANS, new gets .ans).
std::string ExtensionInCaseOf(std::string_view name, std::string_view extension);
// `name` with `extension` (in the name's case) appended when its base has no ".".
std::string WithDefaultExtension(std::string_view name, std::string_view extension);
// The folder part of a full name: everything before its last "/" ("/" for the root); "" when
// it has none.
std::string FolderOf(std::string_view name);

}  // namespace vantorel
