#pragma once
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace vantorel::testing {

// Runs `body` in a child process whose files may not grow beyond `limit` bytes, with the
// signal for that ignored so that writes fail instead; returns the child's exit status.
template <typename Body>
int RunWithFileSizeLimit(rlim_t limit, Body body) {
  pid_t child = fork();
  if (child == 0) {
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit rl{limit, limit};
    setrlimit(RLIMIT_FSIZE, &rl);
    _exit(body());
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace vantorel::testing
