#pragma once
#include <string>

namespace vantorel {

// The directory of the running executable, links resolved, with a trailing "/".
std::string ExecutableDirectory();

}  // namespace vantorel
