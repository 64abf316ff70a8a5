#include "files/view_file.h"

// Placeholder until this command is built.

namespace vantorel {

void ViewFile(Session&) {}

}  // namespace vantorel
