#pragma once
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <string>

namespace vantorel::testing {

// Runs `body` (returning a std::string) in a forked child and waits at most `limit` for it.
// Its result, or nothing when it did not finish in time (the child is then killed): a call
// that blocks or runs away fails the test instead of hanging it.
template <typename Body>
std::optional<std::string> RunWithin(std::chrono::milliseconds limit, Body body) {
  int fds[2];
  if (pipe(fds) != 0) return std::nullopt;
  const pid_t child = fork();
  if (child == 0) {
    close(fds[0]);
    const std::string result = body();
    const bool sent =
        write(fds[1], result.data(), result.size()) == static_cast<ssize_t>(result.size());
    _exit(sent ? 0 : 1);
  }
  close(fds[1]);
  const auto deadline = std::chrono::steady_clock::now() + limit;
  std::string result;
  bool finished = false;
  while (child > 0) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    pollfd ready{fds[0], POLLIN, 0};
    if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) <= 0) break;
    char buffer[4096];
    const ssize_t got = read(fds[0], buffer, sizeof buffer);
    if (got <= 0) {
      finished = got == 0;
      break;
    }
    result.append(buffer, static_cast<size_t>(got));
  }
  close(fds[0]);
  if (child > 0 && !finished) kill(child, SIGKILL);
  int status = 0;
  if (child > 0) waitpid(child, &status, 0);
  if (!finished || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return result;
}

// Long enough for any bounded call on a loaded machine, short enough for a test.
inline constexpr std::chrono::milliseconds kCallBound{3000};

}  // namespace vantorel::testing
