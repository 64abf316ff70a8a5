#include "console/input_mask.h"

// Placeholder until this command is built.

namespace vantorel {

std::string InputMask(Console&, std::string_view, std::string_view) { return ""; }

}  // namespace vantorel
