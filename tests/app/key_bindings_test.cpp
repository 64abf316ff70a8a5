#include "app/key_bindings.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "menus/help_pages.h"
#include "menus/pull_down_menus.h"
#include "support/script.h"

namespace vantorel::testing {
namespace {

// The text of the three help pages as shown, colour codes gone.
std::string HelpText() {
  std::string text;
  for (int page = 0; page < 3; ++page) {
    ScriptedSession t;
    for (int turned = 0; turned < page; ++turned) t.keys.Type(Char('a'));
    EXPECT_THROW(HelpPages(t.s), ScriptExhausted);
    for (int y = 1; y <= 25; ++y) text += t.Row(y) + "\n";
  }
  return text;
}

// A key as the key table matches it: an extended key by its scan code, any other by its
// character.
KeyCode Normal(KeyCode k) { return IsExtended(k) ? MakeKey(ScanOf(k), 0) : CharOfKey(k); }

// How the help pages name a key.
std::string HelpLabel(KeyCode bound) {
  const KeyCode k = Normal(bound);
  // Keys that share one help entry share a label. The labels are searched for as plain substrings,
  // so their spelling, case and trailing spaces have to match the page text exactly.
  const std::pair<KeyCode, const char*> named[] = {
      {key::Up, "Up/Down/Left/Right"},
      {key::Down, "Up/Down/Left/Right"},
      {key::Left, "Up/Down/Left/Right"},
      {key::Right, "Up/Down/Left/Right"},
      {key::Home, "Home "},
      {key::End, "End "},
      {key::PgUp, "PgUp"},
      {key::PgDn, "PgDn"},
      {key::CtrlHome, "Ctrl-Home"},
      {key::CtrlEnd, "Ctrl-End"},
      {key::CtrlPgUp, "Ctrl-PgUp"},
      {key::CtrlPgDn, "Ctrl-PgDn"},
      {key::CtrlUp, "CTRL-UP"},
      {key::CtrlDown, "CTRL-DOWN"},
      {key::CtrlLeft, "CTRL-LEFT"},
      {key::CtrlRight, "CTRL-RIGHT"},
      {key::AltUp, "ALT-UP"},
      {key::AltDown, "ALT-DOWN"},
      {key::AltLeft, "ALT-LEFT"},
      {key::AltRight, "ALT-RIGHT"},
      {AltKey('-'), "ALT-MINUS"},
      {AltKey(','), "ALT-, "},
      {AltKey('.'), "ALT-. "},
      {Esc, "ESC "},
  };
  for (const auto& [labelled, label] : named) {
    if (Normal(labelled) == k) return label;
  }
  for (int n = 1; n <= 10; ++n) {
    if (k == Normal(key::F(n))) return "   F1..F10";
    if (k == Normal(key::AltF(n))) return "ALT-F1..F10";
    if (k == Normal(key::CtrlF(n))) return "CTRL-F1..F5";
    // The remainder maps 10 to the digit 0, so Alt-1 to Alt-9 and Alt-0 all get the same label.
    if (k == Normal(AltKey(static_cast<char>('0' + n % 10)))) return "ALT-1..0 ";
  }
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    if (k == Normal(AltKey(letter))) return std::string("ALT-") + letter + " ";
    // Control characters run from 1 for A to 26 for Z. Tab, as character 9, would come out as
    // CTRL-I here, which is why the caller sorts out the unlisted editing keys first.
    if (k == Normal(static_cast<KeyCode>(letter - 'A' + 1)))
      return std::string("CTRL-") + letter + " ";
  }
  // Empty means no label is known. The caller has to assert on it, because searching for an empty
  // string succeeds in any text.
  return "";
}

// The plain editing keys that the help pages do not list.
bool IsUnlistedEditingKey(KeyCode k) {
  for (KeyCode plain : {key::Insert, key::Delete, Tab, Backspace, Enter, KeyCode{0}}) {
    if (Normal(plain) == Normal(k)) return true;
  }
  return false;
}

TEST(KeyBindings, EveryBoundKeyIsOnTheHelpPages) {
  const std::string help = HelpText();
  for (const KeyBinding& binding : KeyBindings()) {
    if (IsUnlistedEditingKey(binding.Key)) continue;
    const std::string label = HelpLabel(binding.Key);
    ASSERT_NE(label, "") << "no help label for key " << std::hex << binding.Key;
    EXPECT_NE(help.find(label), std::string::npos) << label;
  }
}

TEST(KeyBindings, NoKeyIsBoundTwiceAndEveryCommandHasItsOwnName) {
  std::set<KeyCode> keys;
  for (const KeyBinding& binding : KeyBindings()) {
    // Inserting the normalised code makes two bindings collide even when their raw codes differ,
    // as long as the table would match them alike.
    EXPECT_TRUE(keys.insert(Normal(binding.Key)).second) << std::hex << binding.Key;
  }
  std::set<std::string> names;
  for (const Command& command : Commands()) {
    EXPECT_TRUE(names.insert(command.Name).second) << command.Name;
  }
}

TEST(Commands, TheRegistryListsEveryCommandOnceInIdOrder) {
  ASSERT_EQ(Commands().size(), static_cast<size_t>(CommandId::Count));
  for (size_t i = 0; i < Commands().size(); ++i)
    EXPECT_EQ(static_cast<size_t>(Commands()[i].Id), i) << Commands()[i].Name;
}

TEST(KeyBindings, KeysFindTheirCommands) {
  struct Case {
    KeyCode key;
    CommandId command;
    int argument;
  };
  // The argument carries what one command needs to tell its keys apart: the character to type, or
  // a set number, where Ctrl-F5 gives 10 + 5 = 15. An unbound key such as F12 yields None with
  // argument 0.
  const Case cases[] = {
      {Alt('Y'), CommandId::DeleteLine, 0},          {key::AltUp, CommandId::DeleteLine, 0},
      {MakeKey(0x48, 0), CommandId::CursorUp, 0},  // the keypad's Up without 0xE0
      {Ctrl('H'), CommandId::Backspace, 0},        // character 8 with another scan code
      {key::F(3), CommandId::TypeSetChar, 3},        {key::CtrlF(5), CommandId::ChooseCharSet, 15},
      {MakeKey(0, 0xE0), CommandId::TypeChar, 0xE0},  // a typed alpha
      {Char('k'), CommandId::TypeChar, 'k'},         {key::F(12), CommandId::None, 0},
      {Alt('Z'), CommandId::ImageSize, 0},           {Alt('1'), CommandId::ChooseCharSet, 1},
      {Alt('9'), CommandId::ChooseCharSet, 9},       {Alt('0'), CommandId::ChooseCharSet, 10},
      {Alt(','), CommandId::PreviousCharSet, 0},     {Alt('.'), CommandId::NextCharSet, 0},
  };
  for (const Case& c : cases) {
    const KeyBinding binding = BindingFor(c.key);
    EXPECT_EQ(binding.Command, c.command) << std::hex << c.key;
    EXPECT_EQ(binding.Argument, c.argument) << std::hex << c.key;
  }
}

}  // namespace
}  // namespace vantorel::testing
