#pragma once
#include <string>
#include <string_view>

#include "console/console.h"

namespace vantorel {

// Edits a field of maxLen cells (1..255) in place from the cursor, wrapping at the last column,
// starting from defaultText; options P (blue band), B (no empty text), U (upper case),
// L (no line break after). Enter returns the edited text, Esc the default.
std::string EditField(Console& console, int maxLen, std::string_view defaultText,
                      std::string_view options);

}  // namespace vantorel
