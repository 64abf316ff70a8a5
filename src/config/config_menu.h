#pragma once
#include "editor/session.h"

namespace vantorel {

// The settings page of Alt-F.
void ConfigMenu(Session& s);

}  // namespace vantorel
