#include <cerrno>
#include <clocale>
#include <cstdio>
#include <iostream>
#include <new>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/emergency_save.h"
#include "app/file_tools.h"
#include "app/main_loop.h"
#include "config/config_file.h"
#include "console/console.h"
#include "editor/session.h"
#include "platform/memory.h"
#include "platform/no_terminal.h"
#include "platform/program_path.h"
#include "platform/terminal.h"
#include "platform/terminal_signals.h"
#include "platform/user_folders.h"
#include "text/terminal_safe.h"

namespace {

using namespace vantorel;

int NotEnoughMemory() {
  WriteMessage(std::cerr, "not enough memory");
  return 1;
}

// Where the settings and the listings are looked for, then the settings read.
void FindFiles(Session& session) {
  session.programDir = ExecutableDirectory();
  session.userConfigDir = UserConfigDir();
  session.userDataDir = UserDataDir();
  session.installedDataDir = InstalledDataDir(session.programDir);
  LoadConfig(session);
}

// --convert, --png and --font-text: the settings (the blank cell's colour, the clear screen) as the
// editor has them, and no terminal.
int RunWithoutTerminal(const CommandLine& line) {
  Memory memory;
  NoTerminal none;
  Console console(none, none);
  Session session(console, memory);
  FindFiles(session);
  try {
    return RunFileTool(session, line, std::cerr);
  } catch (const TerminalClosed&) {
    WriteMessage(std::cerr, "the file needs a question answered; give --width");
    return 1;
  }
}

int RunInTerminal(const CommandLine& line) {
  // The editor runs in the user's locale; nothing the file tools write depends on it, and
  // reading it costs a dozen files.
  std::setlocale(LC_ALL, "");
  Memory memory;
  Terminal terminal;
  Console console(terminal, terminal);
  Session session(console, memory);
  FindFiles(session);
  if (!line.Files.empty()) session.firstArgument = line.Files[0];
  session.stateDir = UserStateDir();
  terminal.AllowMouse(!line.NoMouse && session.config.Mouse != 0);
  terminal.UseVgaPalette(session.config.Palette == kVgaPaletteSetting);
  // The image first, then the terminal, then why the program ends and where the image went.
  const auto rescue = [&](std::string_view why) {
    std::string report;
    try {
      report = RescueUnsavedChanges(session);
    } catch (const std::bad_alloc&) {
      report = "unsaved changes could not be written";
    }
    terminal.Close(console.Cells(), 0);
    if (!why.empty()) WriteMessage(std::cerr, why);
    if (!report.empty()) WriteMessage(std::cerr, report);
  };
  try {
    RunEditor(session);
  } catch (const TerminalClosed&) {
    // The input ended or a signal asked the program to end.
    rescue("");
    DieOfEndingSignal();
    return 0;
  } catch (const TerminalUnavailable& error) {
    // The terminal library tells a lack of memory from an unknown terminal only by errno.
    if (errno == ENOMEM) return NotEnoughMemory();
    WriteMessage(std::cerr, error.what());
    return 1;
  } catch (const std::bad_alloc&) {
    rescue("not enough memory");
    return 1;
  } catch (const std::exception& error) {
    rescue(error.what());
    return 1;
  }
  terminal.Close(console.Cells(), 2);
  DieOfEndingSignal();
  return 0;
}

int RunProgram(int argc, char** argv) {
  const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  const ParsedCommandLine parsed = ParseCommandLine(args);
  if (!parsed.Error.empty()) {
    WriteMessage(std::cerr, parsed.Error);
    std::cerr << "Try 'vantorel --help'.\n";
    return 2;
  }
  const CommandLine& line = parsed.Line;
  switch (line.Mode) {
    case RunMode::Help: std::cout << UsageText(); return 0;
    case RunMode::Version: std::cout << VersionText(); return 0;
    case RunMode::Convert:
    case RunMode::Png:
    case RunMode::FontText: return RunWithoutTerminal(line);
    case RunMode::Edit: break;
  }
  return RunInTerminal(line);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return RunProgram(argc, argv);
  } catch (const std::bad_alloc&) {
    return NotEnoughMemory();  // the terminal was handed back as the objects above went
  }
}
