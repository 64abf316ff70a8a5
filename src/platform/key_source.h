#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>

#include "pc/key_codes.h"
#include "platform/mouse_event.h"

namespace vantorel {

// Thrown by a key source that can never deliver another key (the terminal closed).
struct TerminalClosed : std::runtime_error {
  TerminalClosed() : std::runtime_error("terminal closed") {}
};

class KeySource {
 public:
  virtual ~KeySource() = default;
  virtual KeyCode ReadKey() = 0;  // blocks until a key arrives
  virtual bool KeyPressed() = 0;  // a key is waiting
  // Waits until a key is waiting or `milliseconds` have passed; true when a key is waiting
  // (for a terminal, a new window size too: ReadKeyOrResize then gives key::Resize).
  virtual bool WaitForKey(int milliseconds) = 0;
  virtual void Sleep(int milliseconds) = 0;
  // The mouse event that came as the key key::Mouse just read.
  virtual MouseEvent TakeMouse() { return {}; }
  // The text (UTF-8, as the terminal sent it) that came as the key key::Paste just read.
  virtual std::string TakePaste() { return {}; }
};

}  // namespace vantorel
