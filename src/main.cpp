#include <cerrno>
#include <clocale>
#include <cstdio>
#include <new>

#include "app/emergency_save.h"
#include "app/main_loop.h"
#include "config/config_file.h"
#include "console/console.h"
#include "editor/session.h"
#include "platform/memory.h"
#include "platform/program_path.h"
#include "platform/terminal.h"
#include "platform/terminal_signals.h"

namespace {

int NotEnoughMemory() {
  std::fputs("vantorel: not enough memory\n", stderr);
  return 1;
}

int RunProgram(int argc, char** argv) {
  using namespace vantorel;
  Memory memory;
  Terminal terminal;
  Console console(terminal, terminal);
  Session session(console, memory);
  session.programDir = ExecutableDirectory();
  if (argc > 1) session.firstArgument = argv[1];
  LoadConfig(session);
  terminal.UseVgaPalette(session.config.Palette == kVgaPaletteSetting);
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
    // The terminal library tells a lack of memory from an unknown terminal only by errno.
    if (errno == ENOMEM) return NotEnoughMemory();
    std::fprintf(stderr, "vantorel: %s\n", error.what());
    return 1;
  }
  terminal.Close(console.Cells(), 2);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::setlocale(LC_ALL, "");
  try {
    return RunProgram(argc, argv);
  } catch (const std::bad_alloc&) {
    return NotEnoughMemory();  // the terminal was handed back as the objects above went
  }
}
