#pragma once
#include <string>

#include "editor/session.h"

namespace vantorel {

// The directory list box and name field of the load and view commands; returns the chosen
// name with its directory, or "" when the user gives up.
std::string PickFile(Session& s);

}  // namespace vantorel
