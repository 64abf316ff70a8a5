#pragma once
#include <string_view>

namespace vantorel {

// The terminal's mouse reports: presses, releases and drags with a button held (mode 1002)
// in the SGR form (mode 1006). They are on while the program owns the screen, when allowed,
// and off whenever it hands the screen back, by any way out; off is sent even when they
// were never on, which no terminal minds.
class MouseReporting {
 public:
  static constexpr std::string_view kOn = "\x1b[?1002h\x1b[?1006h";
  static constexpr std::string_view kOff = "\x1b[?1006l\x1b[?1002l";

  // The Mouse setting and --no-mouse; takes effect the next time the screen is taken.
  void Allow(bool allowed) { allowed_ = allowed; }
  // The bytes to send when the program takes the screen, and when it hands it back.
  std::string_view Taking() const { return allowed_ ? kOn : std::string_view(); }
  static constexpr std::string_view HandingBack() { return kOff; }

 private:
  bool allowed_ = true;
};

}  // namespace vantorel
