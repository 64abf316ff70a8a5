#include "app/key_bindings.h"

#include <optional>
#include <vector>

#include "pc/key_codes.h"

namespace vantorel {

namespace {

using Id = CommandId;

// Every key of the registry's rows, of the editor's (`half` false) or the brush's.
std::vector<KeyBinding> Gather(bool half) {
  std::vector<KeyBinding> table;
  for (const Command& command : Commands()) {
    for (const BoundKey& bound : half ? command.HalfBlockKeys : command.Keys)
      table.push_back({bound.Key, command.Id, bound.Argument});
  }
  return table;
}

std::span<const KeyBinding> HalfBlockBindings() {
  static const std::vector<KeyBinding> table = Gather(true);
  return table;
}

bool Matches(KeyCode bound, KeyCode key) {
  if (IsExtended(key)) return IsExtended(bound) && ScanOf(bound) == ScanOf(key);
  return !IsExtended(bound) && CharOfKey(bound) == CharOfKey(key);
}

std::optional<KeyBinding> Find(std::span<const KeyBinding> table, KeyCode key) {
  for (const KeyBinding& binding : table) {
    if (Matches(binding.Key, key)) return binding;
  }
  return std::nullopt;
}

}  // namespace

std::span<const KeyBinding> KeyBindings() {
  static const std::vector<KeyBinding> table = Gather(false);
  return table;
}

KeyBinding BindingFor(KeyCode key) {
  if (auto binding = Find(KeyBindings(), key)) return *binding;
  if (IsExtended(key)) return {key, Id::None};
  return {key, Id::TypeChar, CharOfKey(key)};
}

KeyBinding HalfBlockBindingFor(KeyCode key, bool penDown) {
  std::optional<KeyBinding> binding = Find(HalfBlockBindings(), key);
  if (!binding) return BindingFor(key);
  if (penDown && binding->Command == Id::PenDown) binding->Command = Id::PenUp;
  return *binding;
}

}  // namespace vantorel
