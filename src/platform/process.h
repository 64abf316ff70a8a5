#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantorel {

// The value of an environment variable; nothing when it is unset.
std::optional<std::string> EnvironmentValue(const char* name);

// This process's id.
int ProcessId();
// True while a process of that id runs (or is another user's).
bool ProcessRuns(int pid);

// Runs the program at `path` with the argument vector `args` (args[0] included) in the
// current environment, with each "NAME=value" of `overrides` replacing or adding a
// variable, and waits for it to end. Ctrl-C and Ctrl-\ reach the program, not this process.
// Returns 0 when the program ran, whatever its own exit status, else the system's error
// number for why it could not start.
int RunProgram(const std::string& path, const std::vector<std::string>& args,
               const std::vector<std::string>& overrides);

// A file holding `content` in the temporary directory ($TMPDIR, else /tmp), readable by
// this user only, removed when the object ends. Path() is "" when it could not be written.
class TemporaryFile {
 public:
  explicit TemporaryFile(std::string_view content);
  ~TemporaryFile();
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace vantorel
