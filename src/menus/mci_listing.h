#pragma once
#include <string>

#include "editor/session.h"

namespace vantorel {

// Alt-Q: browses the listing named by DefaultMCIFile; returns the chosen code or "".
std::string MciListing(Session& s);

}  // namespace vantorel
