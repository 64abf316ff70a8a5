#include "files/file_picker.h"

// Placeholder until this command is built.

namespace vantorel {

std::string PickFile(Session&) { return ""; }

}  // namespace vantorel
