#include "menus/pull_down_menus.h"

#include <gtest/gtest.h>

#include "console/pipe_codes.h"
#include "menus/menu_table.h"
#include "support/script.h"

namespace vantorel::testing {
namespace {

constexpr uint8_t kSelected = 0x6E;  // yellow on brown

// The visible width of every entry is its menu's inner width, the hot key is the letter
// drawn in light cyan, and each box stands one left of its title in the bar.
TEST(MenuTable, EntriesFitTheirBoxesAndHotKeysAreTheCyanLetters) {
  const std::string bar = StripColorCodes(
      "|17    |11F|14iles    |11O|14ptions    |11S|14creen    |11C|14olor    |11H|14elp    ");
  for (const Menu& menu : Menus()) {
    EXPECT_EQ(bar.find(menu.Title), static_cast<size_t>(menu.BoxColumn)) << menu.Title;
    for (const MenuEntry& entry : menu.Entries) {
      const std::string text = MenuEntryText(entry);
      EXPECT_EQ(StripColorCodes(text).size(), static_cast<size_t>(menu.InnerWidth)) << text;
      const size_t cyan = text.find("|11");
      ASSERT_NE(cyan, std::string::npos) << text;
      EXPECT_EQ(text[cyan + 3] & ~0x20, entry.HotKey) << text;
    }
  }
}

TEST(PullDownMenus, KeysChooseCommands) {
  struct Case {
    std::vector<KeyCode> keys;
    MenuCommand expected;
    const char* what;
  };
  const Case cases[] = {
      {{Esc}, 0, "Esc closes with nothing chosen"},
      {{Right, Right, Enter}, 21, "Screen, first entry"},
      {{Left, Enter}, 41, "Left wraps to Help; Enter there is 41"},
      {{Char('Q')}, 4, "Q is Quit although Alt-X is shown"},
      {{Char('X'), Esc}, 0, "X is no hot key"},
      {{Alt('O'), Char('L')}, 13, "L in Options is LineDraw"},
      {{Char('L')}, 1, "L in Files is Load"},
      {{Char('v')}, 2, "hot keys are upper-cased"},
      {{Char('N'), Char('E'), Esc}, 0, "hot keys of other menus do nothing"},
      {{Up, Enter}, 4, "Up from the first entry wraps to the last"},
      {{Up, Down, Enter}, 1, "Down from the last entry wraps to the first"},
      {{Down, Right, Left, Enter}, 1, "a reopened menu starts on its first entry"},
      {{Right, Right, Right, Right, Right, Enter}, 1, "Right wraps from Help to Files"},
      {{Alt('S'), Down, Down, Down, Down, Enter}, 25, "Alt-S opens Screen"},
      {{Alt('C'), Char('u')}, 32, "Alt-C opens Color"},
      {{Alt('O'), Alt('F'), Char('S')}, 3, "Alt-F goes back to Files"},
      {{Alt('H')}, 41, "Alt-H chooses help from any menu"},
      {{Left, Up, Down, Char('L'), Enter}, 41, "Help has no entries and no hot keys"},
      {{F(1), Home, Enter}, 1, "other extended keys do nothing"},
  };
  for (const Case& c : cases) {
    ScriptedSession t;
    t.keys.Type(c.keys);
    EXPECT_EQ(ChooseMenuCommand(t.s), c.expected) << c.what;
    EXPECT_TRUE(t.keys.Empty()) << c.what;
  }
}

TEST(PullDownMenus, DrawsTheBarAndTheOpenMenu) {
  ScriptedSession t;
  EXPECT_THROW(ChooseMenuCommand(t.s), ScriptExhausted);
  EXPECT_EQ(t.Row(1).substr(0, 51), "    Files    Options    Screen    Color    Help    ");
  EXPECT_EQ(t.console.At(15, 1).Attr, 0x1E);      // the rest of a title
  EXPECT_EQ(t.console.At(5, 1).Attr, kSelected);  // the open menu's title
  EXPECT_EQ(t.console.At(14, 1).Attr, 0x1B);      // the hot letter of Options
  EXPECT_EQ(t.Row(2).substr(3, 13), "\xDA" + std::string(11, '\xC4') + "\xBF");
  EXPECT_EQ(t.Row(3).substr(3, 13), "\xB3Load  Alt\xFAL\xB3");
  EXPECT_EQ(t.Row(6).substr(3, 13), "\xB3Quit  Alt\xFAX\xB3");
  EXPECT_EQ(t.Row(7).substr(3, 13), "\xC0" + std::string(11, '\xC4') + "\xD9");
  for (int x = 5; x <= 15; ++x) EXPECT_EQ(t.console.At(x, 3).Attr, kSelected) << x;
  EXPECT_EQ(t.console.At(5, 4).Attr, 0x1B);  // V in light cyan on blue
  EXPECT_EQ(t.console.At(6, 4).Attr, 0x1E);
  EXPECT_EQ(t.console.At(4, 4).Attr, 0x19);  // the frame in light blue
}

TEST(PullDownMenus, SwitchingMenusRestoresTheImageUnderTheBox) {
  ScriptedSession t;
  t.s.state.TopLine = 10;
  t.s.image.At(5, 12) = Cell{'A', 0x4E};  // under the Files box, screen row 3
  t.keys.Type({Down, Right});
  EXPECT_THROW(ChooseMenuCommand(t.s), ScriptExhausted);
  EXPECT_EQ(t.console.At(5, 3), (ScreenCell{'A', 0x4E}));
  EXPECT_EQ(t.Row(3).substr(12, 26), "\xB3Jump to DOS        Alt\xFAJ\xB3");
  EXPECT_EQ(t.console.At(6, 1).Attr, 0x1E);  // Files no longer highlighted
  EXPECT_EQ(t.console.At(14, 1).Attr, kSelected);
  EXPECT_EQ(t.Row(7).substr(12, 26), "\xC0" + std::string(24, '\xC4') + "\xD9");
}

TEST(PullDownMenus, HelpMenuShowsOnlyItsTitle) {
  ScriptedSession t;
  t.keys.Type(Left);
  EXPECT_THROW(ChooseMenuCommand(t.s), ScriptExhausted);
  EXPECT_EQ(t.console.At(44, 1).Attr, kSelected);
  EXPECT_EQ(t.RowTrimmed(2), "");
}

TEST(PullDownMenus, EscEscRepaintsTheEditorScreen) {
  ScriptedSession t;
  t.s.image.At(1, 1) = Cell{'Z', 0x0C};
  t.s.state.DrawnTop = 1;
  t.keys.Type(Esc);
  PullDownMenus(t.s);
  EXPECT_EQ(t.RowTrimmed(1), "Z");
  EXPECT_EQ(t.console.At(1, 1).Attr, 0x0C);
  EXPECT_EQ(t.RowTrimmed(2), "");
  EXPECT_EQ(t.s.image.At(1, 1), (Cell{'Z', 0x0C}));
  EXPECT_FALSE(t.s.state.QuitRequested);
}

TEST(PullDownMenus, PerformsTheChosenCommand) {
  ScriptedSession t;
  t.keys.Type({Alt('O'), Char('c'), Alt('O'), Down, Down, Enter, Char('q')});
  PullDownMenus(t.s);
  EXPECT_TRUE(t.s.state.ColorDrawMode);
  PullDownMenus(t.s);
  EXPECT_TRUE(t.s.state.LineDrawMode);
  PullDownMenus(t.s);
  EXPECT_TRUE(t.s.state.QuitRequested);
}

TEST(PullDownMenus, ScreenInsertLineShiftsTheImage) {
  ScriptedSession t;
  t.s.image.At(1, 1) = Cell{'A', 0x0F};
  t.keys.Type({Right, Right, Char('i')});
  PullDownMenus(t.s);
  EXPECT_EQ(t.s.image.At(1, 2).Char, 'A');
  EXPECT_EQ(t.s.image.At(1, 1).Char, ' ');
}

TEST(PullDownMenus, HelpEntryOpensTheHelpPages) {
  ScriptedSession t;
  t.keys.Type({Left, Enter, Esc});
  PullDownMenus(t.s);
  EXPECT_TRUE(t.keys.Empty());
  EXPECT_EQ(t.s.state.DrawnTop, 0);
}

}  // namespace
}  // namespace vantorel::testing
