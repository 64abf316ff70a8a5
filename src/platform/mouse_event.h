#pragma once
#include <cstdint>

namespace vantorel {

// A mouse report: what happened, with which button, at which screen cell (1-based) and with
// which modifiers held. A key source delivers it as the key key::Mouse, in order with the
// keys around it.
enum class MouseAction : uint8_t { Press, Drag, Release, WheelUp, WheelDown };
enum class MouseButton : uint8_t { Left, Middle, Right };

struct MouseEvent {
  MouseAction Action = MouseAction::Press;
  MouseButton Button = MouseButton::Left;
  int X = 0, Y = 0;
  bool Shift = false, Alt = false, Ctrl = false;

  bool Is(MouseAction action, MouseButton button = MouseButton::Left) const {
    return Action == action && Button == button;
  }
  bool operator==(const MouseEvent&) const = default;
};

}  // namespace vantorel
