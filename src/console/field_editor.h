#pragma once
#include <string>
#include <string_view>

#include "console/console.h"

namespace vantorel {

// Edits a line of text in place from the cursor, starting from defaultText; options P B U L.
// Enter returns the edited text, Esc the default.
std::string EditField(Console& console, int maxLen, std::string_view defaultText,
                      std::string_view options);

}  // namespace vantorel
