#include "editor/color_picker.h"

// Placeholder until this command is built.

namespace vantorel {

uint8_t ColorPicker(Session&, uint8_t attr) { return attr; }

}  // namespace vantorel
