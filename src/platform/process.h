#pragma once
#include <optional>
#include <string>
#include <vector>

namespace vantorel {

// The value of an environment variable; nothing when it is unset.
std::optional<std::string> EnvironmentValue(const char* name);

// Runs the program at `path` with the argument vector `args` (args[0] included) in the
// current environment, with each "NAME=value" of `overrides` replacing or adding a
// variable, and waits for it to end. Ctrl-C and Ctrl-\ reach the program, not this process.
// Returns 0 when the program ran, whatever its own exit status, else the system's error
// number for why it could not start.
int RunProgram(const std::string& path, const std::vector<std::string>& args,
               const std::vector<std::string>& overrides);

}  // namespace vantorel
