#pragma once
#include <cstdint>
#include <string_view>

#include "console/console.h"

namespace vantorel {

// Reads characters, upper-cased, until one of `accepted` arrives and returns it. A "\0" in
// `accepted` accepts an extended key, whose scan code is then the next ReadChar; otherwise
// an extended key is skipped whole, so its scan code is never taken for a character.
uint8_t ReadChoice(Console& console, std::string_view accepted);

}  // namespace vantorel
