#include "platform/process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/files.h"

extern char** environ;

namespace vantorel {

namespace {

std::string NameOf(const std::string& assignment) {
  return assignment.substr(0, assignment.find('='));
}

std::vector<std::string> ChildEnvironment(const std::vector<std::string>& overrides) {
  std::vector<std::string> entries;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    bool replaced = false;
    // Names are compared without their values: an override TERM=a drops an inherited TERM=b, so
    // the child doesn't get both.
    for (const std::string& o : overrides) replaced = replaced || NameOf(o) == NameOf(entry);
    if (!replaced) entries.push_back(entry);
  }
  entries.insert(entries.end(), overrides.begin(), overrides.end());
  return entries;
}

// The pointers lead into the strings' own buffers, so `strings` must outlive the result unchanged.
// execve needs the closing null.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (std::string& s : strings) pointers.push_back(s.data());
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

std::optional<std::string> EnvironmentValue(const char* name) {
  const char* value = std::getenv(name);
  if (!value) return std::nullopt;
  return std::string(value);
}

// `args` becomes the whole argv, so its first element is the program's name. execve does not
// search PATH for `path`.
int RunProgram(const std::string& path, const std::vector<std::string>& args,
               const std::vector<std::string>& overrides) {
  // Everything the child needs is built before the fork: after it, only exec and _exit.
  std::vector<std::string> argStrings = args;
  std::vector<std::string> envStrings = ChildEnvironment(overrides);
  std::vector<char*> argv = Pointers(argStrings);
  std::vector<char*> envp = Pointers(envStrings);

  // The child reports a failed exec through this close-on-exec pipe (and exits with 127),
  // so a shell that ran and ended with status 127 is not taken for one that never started.
  int report[2];
  if (pipe(report) != 0) return errno;
  fcntl(report[1], F_SETFD, FD_CLOEXEC);

  struct sigaction ignore {
  }, savedInt{}, savedQuit{};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  // Ignored before the fork, so Ctrl-C meant for the child can't end the parent in between.
  sigaction(SIGINT, &ignore, &savedInt);
  sigaction(SIGQUIT, &ignore, &savedQuit);

  const pid_t pid = fork();
  if (pid == 0) {
    // Ignored signals stay ignored across exec, so the child must restore them first.
    sigaction(SIGINT, &savedInt, nullptr);
    sigaction(SIGQUIT, &savedQuit, nullptr);
    close(report[0]);
    execve(path.c_str(), argv.data(), envp.data());
    const int error = errno;
    ssize_t ignored = write(report[1], &error, sizeof error);
    (void)ignored;
    _exit(127);
  }

  int result = 0;
  // While the parent held this end open, the read below would never see end of file.
  close(report[1]);
  if (pid < 0) {
    result = errno;
  } else {
    int error = 0;
    ssize_t n;
    do n = read(report[0], &error, sizeof error);
    while (n < 0 && errno == EINTR);
    // A successful exec closes the pipe, so the read gives 0 bytes and the result stays 0.
    if (n == static_cast<ssize_t>(sizeof error)) result = error != 0 ? error : ENOEXEC;
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }
  close(report[0]);
  sigaction(SIGINT, &savedInt, nullptr);
  sigaction(SIGQUIT, &savedQuit, nullptr);
  return result;
}

// On failure `path_` stays empty, and the destructor then removes nothing.
TemporaryFile::TemporaryFile(std::string_view content) {
  const std::optional<std::string> dir = EnvironmentValue("TMPDIR");
  std::string name = JoinPath(dir && !dir->empty() ? *dir : "/tmp", "vantorel-XXXXXX");
  const int fd = mkstemp(name.data());  // created with mode 0600
  if (fd < 0) return;
  close(fd);
  if (WriteFile(name, content))
    path_ = name;
  else
    RemoveFile(name);
}

TemporaryFile::~TemporaryFile() {
  if (!path_.empty()) RemoveFile(path_);
}

int ProcessId() { return static_cast<int>(::getpid()); }

bool ProcessRuns(int pid) { return pid > 0 && (::kill(pid, 0) == 0 || errno == EPERM); }

}  // namespace vantorel
