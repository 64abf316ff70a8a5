#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include "app/commands.h"
#include "app/key_bindings.h"
#include "app/main_loop.h"
#include "menus/pull_down_menus.h"
#include "support/script.h"
#include "text/pipe_codes.h"

namespace vantorel::testing {
namespace {

// The visible width of every entry is its menu's inner width, the hot key is the letter
// drawn in light cyan, and each box stands one left of its title in the bar.
TEST(MenuTable, EntriesFitTheirBoxesAndHotKeysAreTheCyanLetters) {
  // Once the colour codes are gone, an index into the bar is zero-based while box columns count
  // from 1. Files starts at index 4, which is screen column 5, so its box stands in column 4.
  const std::string bar = StripColorCodes(
      "|17    |11F|14iles    |11O|14ptions    |11S|14creen    |11C|14olor    |11H|14elp    ");
  for (const Menu& menu : AppMenus()) {
    EXPECT_EQ(bar.find(menu.Title), static_cast<size_t>(menu.BoxColumn)) << menu.Title;
    for (const MenuEntry& entry : menu.Entries) {
      const std::string text = MenuEntryText(entry);
      EXPECT_EQ(StripColorCodes(text).size(), static_cast<size_t>(menu.InnerWidth)) << text;
      const size_t cyan = text.find("|11");
      ASSERT_NE(cyan, std::string::npos) << text;
      // The code is three characters long, so the letter follows at cyan + 3. Clearing bit 0x20
      // makes it upper case: 'c' (0x63) becomes 'C' (0x43).
      EXPECT_EQ(text[cyan + 3] & ~0x20, entry.HotKey) << text;
    }
  }
}

// The key an entry shows, "Alt" or "Ctrl" at the end of its text with the character after
// the separator, is a key of the entry's command; an entry without one shows a blank. No
// command is in two entries and no two entries of a menu share a hot key.
TEST(MenuTable, ShownKeysAreTheKeysOfTheEntriesCommands) {
  std::set<CommandId> commands;
  for (const Menu& menu : AppMenus()) {
    std::set<char> hotKeys;
    for (const MenuEntry& entry : menu.Entries) {
      const std::string text = StripColorCodes(entry.Text);
      EXPECT_TRUE(commands.insert(entry.Command).second) << text;
      EXPECT_TRUE(hotKeys.insert(entry.HotKey).second) << text;
      std::optional<KeyCode> shown;
      if (text.ends_with("Alt")) {
        shown = entry.Shortcut == '\x1A'   ? key::AltRight
                : entry.Shortcut == '\x1B' ? key::AltLeft
                                           : AltKey(entry.Shortcut);
      } else if (text.ends_with("Ctrl")) {
        shown = static_cast<KeyCode>(entry.Shortcut - 'A' + 1);
      }
      if (!shown) {
        EXPECT_EQ(entry.Shortcut, ' ') << text;
        continue;
      }
      EXPECT_EQ(BindingFor(*shown).Command, entry.Command) << text;
    }
  }
}

TEST(MenuCommands, PerformsTheChosenCommand) {
  ScriptedSession t;
  // One script serves three openings of the menus. Each dispatch below consumes only its own part:
  // a hot key, then a choice by arrows and Enter, then q in the menu that opens first.
  t.keys.Type({Alt('O'), Char('c'), Alt('O'), Down, Down, Enter, Char('q')});
  DispatchKey(t.s, Esc);
  EXPECT_TRUE(t.s.state.ColorDrawMode);
  DispatchKey(t.s, Esc);
  EXPECT_TRUE(t.s.state.LineDrawMode);
  DispatchKey(t.s, Esc);
  EXPECT_TRUE(t.s.state.QuitRequested);
}

TEST(MenuCommands, OptionsTogglesIceColoursAsOneUndoStep) {
  ScriptedSession t;
  t.s.state.DrawnTop = 1;
  t.keys.Type({Alt('O')});
  EXPECT_THROW(DispatchKey(t.s, Esc), ScriptExhausted);
  EXPECT_EQ(t.Row(6).substr(12, 26), "\xB3Toggle iCE Colors     \xFA \xB3");

  // Makes the present image the unmodified state, so that a single undo has to bring back both the
  // colours and a clear Modified flag.
  t.s.undo.Reset(t.s.image);  // as loaded
  t.keys.Type({Alt('O'), Char('i')});
  DispatchKey(t.s, Esc);
  EXPECT_TRUE(t.s.image.Ice());
  EXPECT_TRUE(t.s.state.Modified);
  EXPECT_EQ(t.s.state.DrawnTop, 0);
  DispatchKey(t.s, Ctrl('Z'));
  EXPECT_FALSE(t.s.image.Ice());
  EXPECT_FALSE(t.s.state.Modified);
}

TEST(MenuCommands, FilesTitleOpensTheSaucePage) {
  ScriptedSession t;
  EXPECT_THROW(DispatchKey(t.s, Esc), ScriptExhausted);
  EXPECT_EQ(t.Row(8).substr(3, 19), "\xB3Title       Alt\xFAT\xB3");

  t.keys.Type({Char('t'), Char('1')});
  t.keys.Type(Text("Neon Rain\r"));
  t.keys.Type(Char('q'));
  DispatchKey(t.s, Esc);
  ASSERT_TRUE(t.s.image.Sauce());
  EXPECT_EQ(t.s.image.Sauce()->Title, "Neon Rain");
  EXPECT_EQ(t.s.state.DrawnTop, 0);
}

TEST(MenuCommands, ScreenInsertLineShiftsTheImage) {
  ScriptedSession t;
  t.s.image.At(1, 1) = Cell{'A', 0x0F};
  // Two steps right lead from Files, which opens first, past Options to Screen. The line goes in
  // at the cursor, on row 1, and pushes the A down to row 2.
  t.keys.Type({Right, Right, Char('i')});
  DispatchKey(t.s, Esc);
  EXPECT_EQ(t.s.image.At(1, 2).Char, 'A');
  EXPECT_EQ(t.s.image.At(1, 1).Char, ' ');
}

TEST(MenuCommands, ScreenImageSizeAsksForTheWidth) {
  ScriptedSession t;
  t.keys.Type({Right, Right, Char('s')});
  EXPECT_THROW(DispatchKey(t.s, Esc), ScriptExhausted);
  EXPECT_EQ(t.RowTrimmed(24), "Image Width (1-1000, Default is 80) :");
}

TEST(MenuCommands, HelpEntryOpensTheHelpPages) {
  ScriptedSession t;
  // Left from the first menu wraps round to the last one, Help. Enter opens its pages and Esc
  // closes them.
  t.keys.Type({Left, Enter, Esc});
  DispatchKey(t.s, Esc);
  EXPECT_TRUE(t.keys.Empty());
  EXPECT_EQ(t.s.state.DrawnTop, 0);
}

}  // namespace
}  // namespace vantorel::testing
