#include "app/key_bindings.h"

#include <array>
#include <optional>
#include <vector>

#include "editor/char_sets.h"
#include "pc/key_codes.h"

namespace vantorel {

namespace {

using Id = CommandId;

constexpr KeyCode Typed(uint8_t ch) { return ch; }

std::vector<KeyBinding> MakeBindings() {
  std::vector<KeyBinding> table = {
      {key::Left, Id::CursorLeft},
      {key::Right, Id::CursorRight},
      {key::Up, Id::CursorUp},
      {key::Down, Id::CursorDown},
      {key::Home, Id::LineStart},
      {key::End, Id::LineEnd},
      {key::PgUp, Id::PageUp},
      {key::PgDn, Id::PageDown},
      {key::CtrlHome, Id::TextStart},
      {key::CtrlEnd, Id::TextEnd},
      {key::CtrlPgUp, Id::ImageTop},
      {key::CtrlPgDn, Id::ImageBottom},
      {key::CtrlUp, Id::NextForeground},
      {key::CtrlDown, Id::PreviousForeground},
      {key::CtrlRight, Id::NextBackground},
      {key::CtrlLeft, Id::PreviousBackground},
      {key::Insert, Id::ToggleInsert},
      {key::Delete, Id::DeleteChar},
      {key::AltUp, Id::DeleteLine},
      {AltKey('Y'), Id::DeleteLine},
      {key::AltDown, Id::InsertLine},
      {AltKey('I'), Id::InsertLine},
      {key::AltLeft, Id::DeleteColumn},
      {key::AltRight, Id::InsertColumn},
      {AltKey('M'), Id::ToggleLineDraw},
      {AltKey('-'), Id::ToggleColourDraw},
      {AltKey('J'), Id::Shell},
      {AltKey('H'), Id::Help},
      {AltKey('X'), Id::Quit},
      {AltKey('A'), Id::ChooseColour},
      {AltKey('U'), Id::GrabColour},
      {AltKey('S'), Id::Save},
      {AltKey('L'), Id::Load},
      {AltKey('B'), Id::Block},
      {AltKey('C'), Id::ClearImage},
      {AltKey('Z'), Id::ImageSize},
      {AltKey('V'), Id::View},
      {AltKey('T'), Id::SaucePage},
      {AltKey('F'), Id::Configure},
      {AltKey('Q'), Id::McIListing},
      {AltKey('K'), Id::ToggleHalfBlock},
      // A typed 0xE0 (Alt and the keypad) reads as scan code 0.
      {MakeKey(0, 0), Id::TypeChar, 0xE0},
      {Typed(chr::Tab), Id::Tab},
      {Typed(chr::Backspace), Id::Backspace},
      {Typed(chr::Enter), Id::Enter},
      {Typed(chr::Esc), Id::Menus},
      {Typed(chr::CtrlZ), Id::Undo},
      {Typed(chr::CtrlY), Id::Redo},
      {Typed(chr::CtrlS), Id::SaveAgain},
  };
  for (int n = 1; n <= 10; ++n) table.push_back({key::F(n), Id::TypeSetChar, n});
  for (const CharSetKey& k : CharSetKeys()) {
    const Id id = k.Step < 0   ? Id::PreviousCharSet
                  : k.Step > 0 ? Id::NextCharSet
                               : Id::ChooseCharSet;
    table.push_back({k.Key, id, k.Set});
  }
  return table;
}

bool Matches(KeyCode bound, KeyCode key) {
  if (IsExtended(key)) return IsExtended(bound) && ScanOf(bound) == ScanOf(key);
  return !IsExtended(bound) && CharOfKey(bound) == CharOfKey(key);
}

constexpr std::array<KeyBinding, 5> kHalfBlockKeys = {{
    {key::Up, Id::HalfUp},
    {key::Down, Id::HalfDown},
    {Typed(' '), Id::PaintHalf},
    {AltKey('U'), Id::GrabHalfColour},
    {Typed(chr::Tab), Id::PenDown},  // PenUp while the pen is down
}};

std::optional<KeyBinding> Find(std::span<const KeyBinding> table, KeyCode key) {
  for (const KeyBinding& binding : table) {
    if (Matches(binding.Key, key)) return binding;
  }
  return std::nullopt;
}

}  // namespace

std::span<const KeyBinding> KeyBindings() {
  static const std::vector<KeyBinding> table = MakeBindings();
  return table;
}

KeyBinding BindingFor(KeyCode key) {
  if (auto binding = Find(KeyBindings(), key)) return *binding;
  if (IsExtended(key)) return {key, Id::None};
  return {key, Id::TypeChar, CharOfKey(key)};
}

std::span<const KeyBinding> HalfBlockBindings() { return kHalfBlockKeys; }

KeyBinding HalfBlockBindingFor(KeyCode key, bool penDown) {
  std::optional<KeyBinding> binding = Find(kHalfBlockKeys, key);
  if (!binding) return BindingFor(key);
  if (penDown && binding->Command == Id::PenDown) binding->Command = Id::PenUp;
  return *binding;
}

}  // namespace vantorel
