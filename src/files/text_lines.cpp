#include "files/text_lines.h"

// Placeholder until the line reader is built.

namespace vantorel {

std::vector<std::string> SplitTextLines(std::string_view) { return {}; }

}  // namespace vantorel
