#include "menus/help_pages.h"

// Placeholder until this command is built.

namespace vantorel {

void HelpPages(Session&) {}

}  // namespace vantorel
