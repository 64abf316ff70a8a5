#pragma once
#include <span>

#include "app/commands.h"
#include "platform/key_source.h"

namespace vantorel {

// One row of the main loop's key table. An extended key (character byte 0 or 0xE0) is
// matched by its scan code alone, so a grey key and its keypad twin do the same; any
// other key by its character alone, so Ctrl-H is Backspace as on the PC.
struct KeyBinding {
  KeyCode Key;
  CommandId Command;
  int Argument = 0;
};

std::span<const KeyBinding> KeyBindings();
// The binding of a key; a typed character without one types itself.
KeyBinding BindingFor(KeyCode key);
// The keys that the half-block brush gives another meaning while it is on; the pen key puts
// the pen down, or lifts it when it is down.
std::span<const KeyBinding> HalfBlockBindings();
// The binding of a key in the half-block mode.
KeyBinding HalfBlockBindingFor(KeyCode key, bool penDown);
// The same for the shading brush: Space shades up, Backspace down, Tab is the pen.
std::span<const KeyBinding> ShadingBindings();
KeyBinding ShadingBindingFor(KeyCode key, bool penDown);

}  // namespace vantorel
