#include "app/key_bindings.h"

#include <optional>
#include <vector>

#include "pc/key_codes.h"

namespace vantorel {

namespace {

using Id = CommandId;

// Every key of the registry's rows in one of their lists: the editor's or a brush's.
std::vector<KeyBinding> Gather(std::vector<BoundKey> Command::*keys) {
  std::vector<KeyBinding> table;
  for (const Command& command : Commands()) {
    for (const BoundKey& bound : command.*keys)
      table.push_back({bound.Key, command.Id, bound.Argument});
  }
  return table;
}

std::span<const KeyBinding> HalfBlockBindings() {
  static const std::vector<KeyBinding> table = Gather(&Command::HalfBlockKeys);
  return table;
}

std::span<const KeyBinding> ShadingBindings() {
  static const std::vector<KeyBinding> table = Gather(&Command::ShadingKeys);
  return table;
}

// Both keys must be of the same kind: a plain y never matches the Alt-Y row, though both may carry
// the same scan code.
bool Matches(KeyCode bound, KeyCode key) {
  if (IsExtended(key)) return IsExtended(bound) && ScanOf(bound) == ScanOf(key);
  return !IsExtended(bound) && CharOfKey(bound) == CharOfKey(key);
}

// The first matching row wins. It is returned as a copy, which the caller may change without
// touching the table.
std::optional<KeyBinding> Find(std::span<const KeyBinding> table, KeyCode key) {
  for (const KeyBinding& binding : table) {
    if (Matches(binding.Key, key)) return binding;
  }
  return std::nullopt;
}

}  // namespace

std::span<const KeyBinding> KeyBindings() {
  static const std::vector<KeyBinding> table = Gather(&Command::Keys);
  return table;
}

namespace {

// Where Matches looks: a typed key's character, or 256 and an extended key's scan code.
int SlotOf(KeyCode key) { return IsExtended(key) ? 256 + ScanOf(key) : CharOfKey(key); }

}  // namespace

KeyBinding BindingFor(KeyCode key) {
  // The first binding of each slot, -1 for none: a key is found without a search.
  static const std::array<int16_t, 512> first = [] {
    std::array<int16_t, 512> index;
    index.fill(-1);
    const std::span<const KeyBinding> table = KeyBindings();
    for (size_t i = table.size(); i-- > 0;)
      index[static_cast<size_t>(SlotOf(table[i].Key))] = static_cast<int16_t>(i);
    return index;
  }();
  if (const int16_t i = first[static_cast<size_t>(SlotOf(key))]; i >= 0)
    return KeyBindings()[static_cast<size_t>(i)];
  if (IsExtended(key)) return {key, Id::None};
  return {key, Id::TypeChar, CharOfKey(key)};
}

namespace {

KeyBinding BrushBindingFor(std::span<const KeyBinding> table, KeyCode key, bool penDown) {
  std::optional<KeyBinding> binding = Find(table, key);
  if (!binding) return BindingFor(key);
  const bool pen = binding->Command == Id::PenDown || binding->Command == Id::ShadingPenDown;
  if (penDown && pen) binding->Command = Id::PenUp;
  return *binding;
}

}  // namespace

KeyBinding HalfBlockBindingFor(KeyCode key, bool penDown) {
  return BrushBindingFor(HalfBlockBindings(), key, penDown);
}

KeyBinding ShadingBindingFor(KeyCode key, bool penDown) {
  return BrushBindingFor(ShadingBindings(), key, penDown);
}

}  // namespace vantorel
