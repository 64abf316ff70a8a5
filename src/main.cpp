#include <clocale>
#include <cstdio>

#include "app/emergency_save.h"
#include "app/main_loop.h"
#include "config/config_file.h"
#include "console/console.h"
#include "editor/session.h"
#include "platform/memory.h"
#include "platform/program_path.h"
#include "platform/terminal.h"
#include "platform/terminal_signals.h"

int main(int argc, char** argv) {
  using namespace vantorel;
  std::setlocale(LC_ALL, "");
  Memory memory;
  Terminal terminal;
  Console console(terminal, terminal);
  Session session(console, memory);
  session.programDir = ExecutableDirectory();
  if (argc > 1) session.firstArgument = argv[1];
  LoadConfig(session);
  try {
    RunEditor(session);
  } catch (const TerminalClosed&) {
    // The input ended or a signal asked the program to end: the image first, then the
    // terminal, then where the image went.
    const std::string report = RescueUnsavedChanges(session);
    terminal.Close(console.Cells(), 0);
    if (!report.empty()) std::fprintf(stderr, "%s\n", report.c_str());
    DieOfEndingSignal();
    return 0;
  } catch (const TerminalUnavailable& error) {
    std::fprintf(stderr, "vantorel: %s\n", error.what());
    return 1;
  }
  terminal.Close(console.Cells(), 2);
  return 0;
}
