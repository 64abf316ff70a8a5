#include "platform/terminal.h"

// Placeholder until the terminal backend is built.

namespace vantorel {

struct Terminal::State {};

Terminal::Terminal() = default;
Terminal::~Terminal() = default;
void Terminal::Show(const ScreenCell*, int, int, CursorShape) {}
void Terminal::Suspend() {}
void Terminal::Resume() {}
void Terminal::Close(const ScreenCell*, int) {}
KeyCode Terminal::ReadKey() { throw TerminalClosed(); }
bool Terminal::KeyPressed() { return false; }
void Terminal::Sleep(int) {}

}  // namespace vantorel
