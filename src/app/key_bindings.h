#pragma once
#include <span>

#include "app/commands.h"
#include "platform/key_source.h"

namespace vantorel {

// One row of the main loop's key table, gathered from the registry's rows (commands.h), which
// also say how a key is matched.
struct KeyBinding {
  KeyCode Key;
  CommandId Command;
  int Argument = 0;
};

std::span<const KeyBinding> KeyBindings();
// The binding of a key; a typed character without one types itself.
KeyBinding BindingFor(KeyCode key);
// The binding of a key in the half-block mode: the brush's keys first, the pen key putting the
// pen down or lifting it when it is down, then the other keys.
KeyBinding HalfBlockBindingFor(KeyCode key, bool penDown);
// The same for the shading brush: Space shades up, Backspace down, Tab is the pen.
KeyBinding ShadingBindingFor(KeyCode key, bool penDown);

}  // namespace vantorel
