#include "config/config_menu.h"

// Placeholder until this command is built.

namespace vantorel {

void ConfigMenu(Session&) {}

}  // namespace vantorel
