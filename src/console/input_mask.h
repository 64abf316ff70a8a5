#pragma once
#include <string>
#include <string_view>

#include "console/console.h"

namespace vantorel {

// Reads a short answer against a mask (space any, 0 digit, A letter, others literals),
// steered by the option letters S L P B C U E. Returns the answer, literals included, or
// "\x1b" after Esc under S. Extended keys type nothing.
std::string InputMask(Console& console, std::string_view mask, std::string_view options);

}  // namespace vantorel
