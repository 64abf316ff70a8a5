#pragma once
#include <memory>

#include "platform/display.h"
#include "platform/key_source.h"

namespace vantorel {

// The real terminal, through ncursesw: shows the console's cells and turns the bytes the
// terminal sends into PC key codes. The terminal is restored on every way out.
class Terminal : public Display, public KeySource {
 public:
  Terminal();
  ~Terminal() override;
  Terminal(const Terminal&) = delete;
  Terminal& operator=(const Terminal&) = delete;

  void Show(const ScreenCell* cells, int cursorX, int cursorY, CursorShape shape) override;
  void Suspend() override;
  void Resume() override;
  void Close(const ScreenCell* cells, int rows) override;

  KeyCode ReadKey() override;
  bool KeyPressed() override;
  void Sleep(int milliseconds) override;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace vantorel
