#pragma once
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/display.h"
#include "platform/key_source.h"

namespace vantorel {

// Thrown when the terminal cannot be driven at all (an unknown TERM).
struct TerminalUnavailable : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The real terminal, described by terminfo: shows the console's cells through a screen
// writer of its own and turns the bytes the terminal sends into PC key codes. It takes the terminal
// over on first use (so nothing is shown before the settings are read) and restores it on every way
// out.
//
// A window smaller than 80 x 25 shows a one-line request to enlarge it; keys typed while
// it shows are dropped, since the user cannot see what they would do. A larger window
// shows the cells at its top-left. A change of the window's size reads as key::Resize
// once the window is large enough. Mouse reports are on while the program owns the screen.
class Terminal : public Display, public KeySource {
 public:
  Terminal();  // standard input and output, TERM from the environment
  // The terminal on `inFd` / `outFd` of type `term` (empty: TERM from the environment).
  Terminal(int inFd, int outFd, std::string term);
  ~Terminal() override;
  Terminal(const Terminal&) = delete;
  Terminal& operator=(const Terminal&) = delete;

  // With `on` (the start) the VGA palette's colours where the terminal can show them,
  // else the terminal's own sixteen.
  void UseVgaPalette(bool on);

  void Show(const ScreenCell* cells, ScreenSize size, int cursorX, int cursorY, CursorShape shape,
            const uint8_t* changed) override;
  ScreenSize Size() override;
  void SetBrightBackgrounds(bool on) override;
  bool ShowsBrightBackgrounds() override;
  void SetPalette(const std::optional<std::array<uint32_t, 16>>& palette) override;
  bool ShowsPalette() override;
  void Suspend() override;
  void Resume() override;
  void Close(const ScreenCell* cells, int rows) override;
  // Whether the terminal reports the mouse while the program owns the screen (by default
  // it does); given before the screen is first taken.
  void AllowMouse(bool allowed);

  // These four throw TerminalClosed at the end of input and once a hang-up, SIGTERM or
  // SIGQUIT asked the program to end.
  KeyCode ReadKey() override;
  bool KeyPressed() override;
  bool WaitForKey(int milliseconds) override;
  void Sleep(int milliseconds) override;
  MouseEvent TakeMouse() override;
  std::string TakePaste() override;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace vantorel
