#pragma once
#include <string>

namespace vantorel {

// The program's version, written in this one place.
inline constexpr const char* kVersionMajor = "1";
inline constexpr const char* kVersionMinor = "121";

// "v1.121" in pipe colour codes, as the splash screen and the title lines show it.
inline std::string VersionTag() {
  return std::string("|04v|12") + kVersionMajor + "|08.|12" + kVersionMinor;
}
// The program's name in its colours, then the version tag.
inline std::string ColouredTitle() { return "|09Va|01nt|08or|05e|13l " + VersionTag(); }

}  // namespace vantorel
