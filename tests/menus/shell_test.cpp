/*
 * Puts small scripts in the place of the user's shell, through COMSPEC or SHELL, and checks what
 * ShellToDos does around them. The scripts leave files in the test directory that record the
 * arguments, the prompt variables or the mere fact that they ran. After the call the tests look at
 * the suspend and resume counts of the display, the image and row 24, where a failure is reported.
 * The environment belongs to the whole process, so changes to it go through ScopedEnv and are
 * undone when the test or the case ends.
 */
#include "menus/shell.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "platform/process.h"
#include "support/script.h"

namespace vantorel::testing {
namespace {

// Sets or unsets an environment variable for the lifetime of the object.
class ScopedEnv {
 public:
  // A null value unsets the variable, which is different from setting it to an empty string. The
  // name is kept as a pointer, so it must outlive the object; string literals do.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // The old value is copied at once, since the pointer from getenv may no longer be valid after
    // setenv or unsetenv.
    if (const char* old = std::getenv(name)) saved_ = old;
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  ~ScopedEnv() {
    // An empty optional means the variable did not exist before, so it is removed again; a
    // variable that was set but empty is put back as empty.
    if (saved_)
      setenv(name_, saved_->c_str(), 1);
    else
      unsetenv(name_);
  }
  // A copy would restore the variable a second time, possibly over a later change.
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  std::optional<std::string> saved_;
};

// An executable script in the test directory, written out as the shell.
std::string WriteShell(const ScriptedSession& t, std::string_view body) {
  t.dir.Write("shell.sh", "#!/bin/sh\n" + std::string(body));
  // Without the execute bit the system would refuse to run the script, and the tests would see a
  // shell that cannot start.
  std::filesystem::permissions(t.dir.File("shell.sh"), std::filesystem::perms::owner_all);
  return t.dir.File("shell.sh");
}

constexpr const char* kFailure = "Not Enough Memory to Shell to DOS";

TEST(ShellCommandTail, AddsTheMarkerToThePrompt) {
  EXPECT_EQ(ShellCommandTail("$p$g"), "/K PROMPT=[VN] $p$g");
  // An empty prompt still leaves the marker and the space after it.
  EXPECT_EQ(ShellCommandTail(""), "/K PROMPT=[VN] ");
}

TEST(ShellToDos, RunsTheShellAndComesBackToTheSameImage) {
  ScriptedSession t;
  // The temporary string lives until the end of this statement, which is long enough because
  // setenv copies the value.
  ScopedEnv comspec("COMSPEC", WriteShell(t, "exit 0\n").c_str());
  t.s.image.At(3, 4) = Cell{'#', 0x1C};
  t.s.state.CursorX = 7;
  t.s.state.DrawnTop = 1;
  const ImageBuffer before = t.s.image;
  ShellToDos(t.s);
  EXPECT_EQ(t.display.suspends, 1);
  EXPECT_EQ(t.display.resumes, 1);
  EXPECT_EQ(t.s.image, before);
  EXPECT_EQ(t.s.state.CursorX, 7);
  // It was 1 before the call; 0 shows that the old drawn position is not kept once a shell has had
  // the screen.
  EXPECT_EQ(t.s.state.DrawnTop, 0);
  EXPECT_EQ(t.RowTrimmed(24), "");
}

TEST(ShellToDos, TheShellsOwnExitStatusIsNoFailure) {
  ScriptedSession t;
  // Shells themselves use 127 for a command that was not found, so this status must not be
  // mistaken for a shell that failed to start.
  ScopedEnv comspec("COMSPEC", WriteShell(t, "exit 127\n").c_str());
  ShellToDos(t.s);
  EXPECT_EQ(t.RowTrimmed(24), "");
}

TEST(ShellToDos, GivesTheShellItsPromptAndAnArgumentVector) {
  struct Case {
    const char* prompt;
    const char* ps1;
    std::string expected;
  };
  // The marker goes in front of both prompts. Without PROMPT it stands alone, and without PS1 it
  // is followed by "$ ". The last prompt holds shell syntax that has to arrive as plain text.
  const Case cases[] = {
      {"$p$g", "\\w> ", "[-i] [[VN] $p$g] [[VN] \\w> ]\n"},
      {nullptr, nullptr, "[-i] [[VN] ] [[VN] $ ]\n"},
      {"$(touch pwned); x", nullptr, "[-i] [[VN] $(touch pwned); x] [[VN] $ ]\n"},
  };
  for (const Case& c : cases) {
    ScriptedSession t;
    // The script first changes to its own directory, so that "seen" lands where the test reads it.
    // "$*" joins the arguments, and the brackets make spaces at the ends visible.
    ScopedEnv comspec("COMSPEC", WriteShell(t,
                                            "cd \"$(dirname \"$0\")\"\n"
                                            "printf '[%s] [%s] [%s]\\n' \"$*\" \"$PROMPT\" "
                                            "\"$PS1\" > seen\n")
                                     .c_str());
    ScopedEnv prompt("PROMPT", c.prompt);
    ScopedEnv ps1("PS1", c.ps1);
    ShellToDos(t.s);
    EXPECT_EQ(t.dir.Read("seen"), c.expected);
    EXPECT_FALSE(std::filesystem::exists(t.dir.File("pwned")));
    EXPECT_EQ(t.RowTrimmed(24), "");
  }
}

// Bash is given a start-up file of ours, which is gone once the shell has ended.
TEST(ShellToDos, BashIsGivenAStartUpFileThatSetsTheMarker) {
  ScriptedSession t;
  std::filesystem::create_directory(t.dir.File("bin"));
  t.dir.Write("bin/bash",
              "#!/bin/sh\n"
              "cd \"$(dirname \"$0\")\"\n"
              "printf '%s|' \"$@\" > ../seen\n"
              "cp \"$2\" ../startup\n");
  std::filesystem::permissions(t.dir.File("bin/bash"), std::filesystem::perms::owner_all);
  ScopedEnv comspec("COMSPEC", t.dir.File("bin/bash").c_str());
  // Temporary files are sent to the test directory, where the loop below can look for leftovers.
  ScopedEnv tmpdir("TMPDIR", t.dir.path().c_str());
  ShellToDos(t.s);
  const std::string rcFile = t.dir.File("vantorel-");
  const std::string seen = t.dir.Read("seen");
  EXPECT_TRUE(seen.starts_with("--rcfile|" + rcFile)) << seen;
  EXPECT_TRUE(seen.ends_with("|-i|")) << seen;
  EXPECT_EQ(t.dir.Read("startup"), BashStartup());
  for (const auto& entry : std::filesystem::directory_iterator(t.dir.path()))
    EXPECT_FALSE(entry.path().string().starts_with(rcFile)) << entry.path();
  EXPECT_EQ(t.RowTrimmed(24), "");
}

// What the start-up file does in a real bash (sourced, so that neither the system's start-up
// files nor the terminal take part): the user's file is read, and the marker is put in front
// of the PS1 it sets, once: a PS1 that already has it (as the one bash is given has) keeps
// one.
TEST(BashStartup, ReadsTheUsersFileAndPutsTheMarkerInFrontOfPS1Once) {
  const std::string bash = "/bin/bash";
  if (!std::filesystem::exists(bash)) GTEST_SKIP() << "needs bash";
  struct Case {
    const char* bashrc;
    std::string expected;
  };
  const Case cases[] = {
      {"PS1='mine> '\n", "[VN] mine> "},
      {"PS1='[VN] mine> '\n", "[VN] mine> "},
  };
  for (const Case& c : cases) {
    TempDir home;
    home.Write(".bashrc", c.bashrc);
    home.Write("startup", BashStartup());
    // After -c and the command text, bash takes the next argument as $0, so the start-up file is
    // $1 and the output file $2. HOME makes the .bashrc written above the user's file.
    ASSERT_EQ(RunProgram(bash,
                         {bash, "-c", ". \"$1\"; printf %s \"$PS1\" > \"$2\"", "bash",
                          home.File("startup"), home.File("ps1")},
                         {"HOME=" + home.path()}),
              0);
    EXPECT_EQ(home.Read("ps1"), c.expected) << c.bashrc;
  }
}

TEST(ShellToDos, AnEmptyComspecFallsBackToShell) {
  ScriptedSession t;
  const std::string script = WriteShell(t, "touch \"$(dirname \"$0\")/ran\"\n");
  // Set but empty, not unset: SHELL has to be used in this case too.
  ScopedEnv comspec("COMSPEC", "");
  ScopedEnv shell("SHELL", script.c_str());
  ShellToDos(t.s);
  EXPECT_TRUE(std::filesystem::exists(t.dir.File("ran")));
}

TEST(ShellToDos, AShellThatCannotStartIsReported) {
  ScriptedSession t;
  ScopedEnv comspec("COMSPEC", (t.dir.path() + "/no/such/shell").c_str());
  const ImageBuffer before = t.s.image;
  ShellToDos(t.s);
  EXPECT_EQ(t.RowTrimmed(24), kFailure);
  EXPECT_EQ(t.console.At(1, 24).Attr, 0x0E);
  // The display must come back even though no shell ran.
  EXPECT_EQ(t.display.resumes, 1);
  EXPECT_EQ(t.s.image, before);
  EXPECT_EQ(t.s.state.DrawnTop, 0);
}

TEST(ShellToDos, NeedsFourKilobytesFree) {
  ScriptedSession t;
  ScopedEnv comspec("COMSPEC", WriteShell(t, "exit 0\n").c_str());
  // One byte short of the limit is refused before the display is suspended; exactly 4096 bytes are
  // enough. The second call uses the same session, so it also shows that the earlier message goes
  // away.
  t.memory.SetTestLimit(4095);
  ShellToDos(t.s);
  EXPECT_EQ(t.RowTrimmed(24), kFailure);
  EXPECT_EQ(t.display.suspends, 0);

  t.memory.SetTestLimit(4096);
  ShellToDos(t.s);
  EXPECT_EQ(t.RowTrimmed(24), "");
  EXPECT_EQ(t.display.suspends, 1);
}

}  // namespace
}  // namespace vantorel::testing
