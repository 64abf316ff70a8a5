#include "menus/shell.h"

#include <optional>
#include <vector>

#include "console/pipe_writer.h"
#include "console/prompts.h"
#include "editor/changes.h"
#include "platform/process.h"

namespace vantorel {

namespace {

constexpr std::string_view kMarker = "[VN] ";
constexpr std::string_view kSetPrompt = "/K PROMPT=";
constexpr std::size_t kShellMemory = 4096;
constexpr uint16_t kNotEnoughMemory = 8;

// A variable that is set and not empty.
std::optional<std::string> NonEmpty(const char* name) {
  std::optional<std::string> value = EnvironmentValue(name);
  if (value && value->empty()) return std::nullopt;
  return value;
}

std::string ShellPath() {
  if (auto comspec = NonEmpty("COMSPEC")) return *comspec;
  if (auto shell = NonEmpty("SHELL")) return *shell;
  return "/bin/sh";
}

// For a bare name rfind gives npos, and npos + 1 wraps to 0, so the whole string is compared.
bool IsBash(const std::string& shell) { return shell.substr(shell.rfind('/') + 1) == "bash"; }

// The argument vector that starts `shell` interactively, with `rcFile` as its start-up file
// unless that is "".
std::vector<std::string> ShellArguments(const std::string& shell, const std::string& rcFile) {
  if (rcFile.empty()) return {shell, "-i"};
  return {shell, "--rcfile", rcFile, "-i"};
}

}  // namespace

std::string BashStartup() {
  const std::string marker(kMarker);
  // PS1 may already carry the marker from ExecShell, so one leading copy is stripped first. The
  // inner quotes keep its brackets literal instead of a pattern.
  return "if [ -f ~/.bashrc ]; then . ~/.bashrc; fi\n"
         "PS1=\"" +
         marker + "${PS1#\"" + marker + "\"}\"\n";
}

std::string ShellCommandTail(std::string_view prompt) {
  return std::string(kSetPrompt) + std::string(kMarker) + std::string(prompt);
}

uint16_t ExecShell(Session& s, std::string_view tail) {
  if (s.memory.TotalFree() < kShellMemory) return kNotEnoughMemory;

  std::vector<std::string> environment;
  // A tail without this prefix sets no PROMPT.
  if (tail.starts_with(kSetPrompt)) {
    environment.push_back("PROMPT=" + std::string(tail.substr(kSetPrompt.size())));
  }
  const std::string ps1 = EnvironmentValue("PS1").value_or("$ ");
  environment.push_back("PS1=" + std::string(kMarker) + ps1);

  const std::string shell = ShellPath();
  std::optional<TemporaryFile> startup;
  if (IsBash(shell)) startup.emplace(BashStartup());
  const std::vector<std::string> args = ShellArguments(shell, startup ? startup->Path() : "");
  Display& display = s.console.display();
  s.console.Present();
  display.Suspend();
  const int error = RunProgram(shell, args, environment);
  // Comes before the result is examined, so a failed start also gets the display back.
  display.Resume();
  if (error == 0) return 0;
  // Other values become 0xFFFF, because a plain cast would turn 65536 into 0, which means success.
  return error > 0 && error <= 0xFFFF ? static_cast<uint16_t>(error) : 0xFFFF;
}

void ShellToDos(Session& s) {
  Console& con = s.console;
  con.ClrScr();
  ShowCursor(con);
  con.SetForeground(7);
  con.ClrScr();

  const uint16_t error = ExecShell(s, ShellCommandTail(EnvironmentValue("PROMPT").value_or("")));

  ViewPaintedOver(s);
  con.SetTextMode();
  con.ClrScr();
  if (error != 0) {
    ClearPromptLine(con);
    WritePipe(con, "|14Not Enough Memory to Shell to DOS");
  }
}

}  // namespace vantorel
