#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "console/console.h"
#include "pc/key_codes.h"
#include "platform/mouse_event.h"

namespace vantorel {

// Reads a short answer against a mask (space any, 0 digit, A letter, others literals),
// steered by the option letters S L P B C U E. Returns the answer, literals included, or
// kEscAnswer after Esc under S. Extended keys type nothing. A mouse event that `endsOn`
// accepts ends the input with the answer kMouseAnswer, the event in console.Mouse(); other
// mouse events are ignored.
using MouseFilter = std::function<bool(const MouseEvent&)>;
inline constexpr std::string_view kMouseAnswer{"\0", 1};
inline constexpr char kEscAnswerChar = static_cast<char>(chr::Esc);
inline constexpr std::string_view kEscAnswer{&kEscAnswerChar, 1};
std::string InputMask(Console& console, std::string_view mask, std::string_view options,
                      const MouseFilter& endsOn = {});

}  // namespace vantorel
