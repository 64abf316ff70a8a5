#pragma once
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vantorel::testing {

// The user "nobody" takes the place of root, whom no file permission binds.
inline constexpr uid_t kNobody = 65534;

// Runs `body` in a child process that, when the tests run as root, runs as kNobody, so that a
// folder without write permission binds it too; returns the child's exit status (-1 when it
// could not give up root).
template <typename Body>
int RunUnprivileged(Body body) {
  const pid_t child = fork();
  if (child == 0) {
    if (geteuid() == 0 &&
        (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0))
      _exit(255);
    _exit(body());
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) != 255 ? WEXITSTATUS(status) : -1;
}

}  // namespace vantorel::testing
