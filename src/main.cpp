#include <clocale>
#include <cstdio>

#include "app/main_loop.h"
#include "config/config_file.h"
#include "console/console.h"
#include "editor/session.h"
#include "platform/memory.h"
#include "platform/program_path.h"
#include "platform/terminal.h"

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
    return 0;  // the terminal went away: it is restored, nothing is left to show
  } catch (const TerminalUnavailable& error) {
    std::fprintf(stderr, "vantorel: %s\n", error.what());
    return 1;
  }
  terminal.Close(console.Cells(), 2);
  return 0;
}
