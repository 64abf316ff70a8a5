#pragma once
#include "platform/display.h"
#include "platform/key_source.h"

namespace vantorel {

// The console's display and keys when the program runs without a terminal (conversions): it
// shows nothing, and a key asked for ends the run as a closed terminal would.
class NoTerminal : public Display, public KeySource {
 public:
  void Show(const ScreenCell*, ScreenSize, int, int, CursorShape, const uint8_t*) override {}
  KeyCode ReadKey() override { throw TerminalClosed(); }
  bool KeyPressed() override { return false; }
  bool WaitForKey(int) override { return false; }
  void Sleep(int) override {}
};

}  // namespace vantorel
