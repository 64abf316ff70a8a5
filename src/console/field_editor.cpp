#include "console/field_editor.h"

// Placeholder until this command is built.

namespace vantorel {

std::string EditField(Console&, int, std::string_view defaultText, std::string_view) {
  return std::string(defaultText);
}

}  // namespace vantorel
