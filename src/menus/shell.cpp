#include "menus/shell.h"

// Placeholder until this command is built.

namespace vantorel {

void ShellToDos(Session&) {}

}  // namespace vantorel
