#include "menus/pull_down_menus.h"

#include <gtest/gtest.h>

#include "app/commands.h"
#include "support/script.h"

namespace vantorel::testing {
namespace {

// Background 6 in the high digit and foreground 14 in the low one; an open menu's title and its
// selected entry both get it.
constexpr uint8_t kSelected = 0x6E;  // yellow on brown

TEST(PullDownMenus, KeysChooseCommands) {
  using Id = CommandId;
  struct Case {
    std::vector<KeyCode> keys;
    CommandId expected;
    const char* what;
  };
  const Case cases[] = {
      {{Esc}, Id::None, "Esc closes with nothing chosen"},
      {{Right, Right, Enter}, Id::ClearImage, "Screen, first entry"},
      {{Left, Enter}, Id::Help, "Left wraps to Help; Enter there chooses help"},
      {{Char('Q')}, Id::Quit, "Q is Quit although Alt-X is shown"},
      {{Char('X'), Esc}, Id::None, "X is no hot key"},
      {{Alt('O'), Char('L')}, Id::ToggleLineDraw, "L in Options is LineDraw"},
      {{Char('L')}, Id::Load, "L in Files is Load"},
      {{Char('v')}, Id::View, "hot keys are upper-cased"},
      {{Char('N'), Char('J'), Esc}, Id::None, "hot keys of other menus do nothing"},
      {{Up, Enter}, Id::Quit, "Up from the first entry wraps to the last"},
      {{Up, Down, Enter}, Id::Load, "Down from the last entry wraps to the first"},
      {{Down, Right, Left, Enter}, Id::Load, "a reopened menu starts on its first entry"},
      {{Right, Right, Right, Right, Right, Enter}, Id::Load, "Right wraps from Help to Files"},
      {{Alt('S'), Down, Down, Down, Down, Enter}, Id::DeleteColumn, "Alt-S opens Screen"},
      {{Alt('C'), Char('u')}, Id::GrabColour, "Alt-C opens Color"},
      {{Alt('O'), Alt('F'), Char('S')}, Id::Save, "Alt-F goes back to Files"},
      {{Alt('H')}, Id::Help, "Alt-H chooses help from any menu"},
      {{Left, Up, Down, Char('L'), Enter}, Id::Help, "Help has no entries and no hot keys"},
      {{F(1), Home, Enter}, Id::Load, "other extended keys do nothing"},
      {{Alt('S'), Char('o')}, Id::ImageBottom, "the hot key of a menu's twelfth entry"},
      {{Alt('S'), Up, Up, Enter}, Id::ImageTop, "Up wraps to the last of twelve entries"},
      {{Alt('S'), Char('h')}, Id::AskCharSet, "Character Set"},
      {{Alt('O'), Char('m')}, Id::McIListing, "MCI Codes"},
      {{Char('e')}, Id::ExportPng, "Export PNG"},
      {{Char('a')}, Id::SaveAgain, "Save Again"},
  };
  for (const Case& c : cases) {
    ScriptedSession t;
    t.keys.Type(c.keys);
    EXPECT_EQ(ChooseMenuCommand(t.s, AppMenus()), c.expected) << c.what;
    EXPECT_TRUE(t.keys.Empty()) << c.what;
  }
}

TEST(PullDownMenus, TheMouseChoosesWhatItIsOn) {
  using Id = CommandId;
  using A = MouseAction;
  struct Event {
    A action;
    int x, y;
  };
  struct Case {
    std::vector<Event> events;
    std::vector<KeyCode> keys;  // after the events
    CommandId expected;
    const char* what;
  };
  const Case cases[] = {
      {{{A::Press, 6, 5}}, {}, Id::Save, "an entry of the open menu"},
      {{{A::Press, 25, 1}, {A::Press, 40, 4}}, {}, Id::InsertLine, "a title, then its entry"},
      {{{A::Press, 44, 1}}, {}, Id::Help, "a title without entries"},
      {{{A::Press, 60, 15}}, {}, Id::None, "outside the box closes the menus"},
      {{{A::Press, 4, 2}, {A::Press, 22, 10}}, {Esc}, Id::None, "the frame does nothing"},
      {{{A::WheelDown, 1, 1}, {A::WheelDown, 1, 1}}, {Enter}, Id::Save, "the wheel"},
      {{{A::WheelUp, 1, 1}}, {Enter}, Id::Quit, "the wheel wraps as Up does"},
      {{{A::Release, 6, 5}, {A::Drag, 6, 6}}, {Enter}, Id::Load, "only presses choose"},
  };
  for (const Case& c : cases) {
    ScriptedSession t;
    for (const Event& e : c.events) t.keys.Mouse(e.action, e.x, e.y);
    t.keys.Type(c.keys);
    EXPECT_EQ(ChooseMenuCommand(t.s, AppMenus()), c.expected) << c.what;
    EXPECT_TRUE(t.keys.Empty()) << c.what;
  }
}

TEST(PullDownMenus, DrawsTheBarAndTheOpenMenu) {
  ScriptedSession t;
  EXPECT_THROW(ChooseMenuCommand(t.s, AppMenus()), ScriptExhausted);
  EXPECT_EQ(t.Row(1).substr(0, 51), "    Files    Options    Screen    Color    Help    ");
  EXPECT_EQ(t.console.At(15, 1).Attr, 0x1E);      // the rest of a title
  EXPECT_EQ(t.console.At(5, 1).Attr, kSelected);  // the open menu's title
  EXPECT_EQ(t.console.At(14, 1).Attr, 0x1B);      // the hot letter of Options
  EXPECT_EQ(t.Row(2).substr(3, 19), "\xDA" + std::string(17, '\xC4') + "\xBF");
  EXPECT_EQ(t.Row(3).substr(3, 19), "\xB3Load        Alt\xFAL\xB3");
  EXPECT_EQ(t.Row(6).substr(3, 19), "\xB3Save Again Ctrl\xFAS\xB3");
  EXPECT_EQ(t.Row(7).substr(3, 19),
            "\xB3"
            "Export PNG     \xFA \xB3");
  EXPECT_EQ(t.Row(9).substr(3, 19), "\xB3Quit        Alt\xFAX\xB3");
  EXPECT_EQ(t.Row(10).substr(3, 19), "\xC0" + std::string(17, '\xC4') + "\xD9");
  for (int x = 5; x <= 21; ++x) EXPECT_EQ(t.console.At(x, 3).Attr, kSelected) << x;
  EXPECT_EQ(t.console.At(5, 4).Attr, 0x1B);  // V in light cyan on blue
  EXPECT_EQ(t.console.At(6, 4).Attr, 0x1E);
  EXPECT_EQ(t.console.At(4, 4).Attr, 0x19);  // the frame in light blue
}

TEST(PullDownMenus, SwitchingMenusRestoresTheImageUnderTheBox) {
  ScriptedSession t;
  t.s.state.TopLine = 10;
  t.s.image.At(5, 12) = Cell{'A', 0x4E};  // under the Files box, screen row 3
  t.keys.Type({Down, Right});
  EXPECT_THROW(ChooseMenuCommand(t.s, AppMenus()), ScriptExhausted);
  EXPECT_EQ(t.console.At(5, 3), (ScreenCell{'A', 0x4E}));
  EXPECT_EQ(t.Row(3).substr(12, 26), "\xB3Jump to DOS        Alt\xFAJ\xB3");
  EXPECT_EQ(t.console.At(6, 1).Attr, 0x1E);  // Files no longer highlighted
  EXPECT_EQ(t.console.At(14, 1).Attr, kSelected);
  EXPECT_EQ(t.Row(8).substr(12, 26),
            "\xB3Shading Brush      Alt\xFA"
            "D\xB3");
  EXPECT_EQ(t.Row(10).substr(12, 26), "\xB3MCI Codes          Alt\xFAQ\xB3");
  EXPECT_EQ(t.Row(11).substr(12, 26),
            "\xB3"
            "Character Table    Alt\xFAP\xB3");
  EXPECT_EQ(t.Row(13).substr(12, 26), "\xC0" + std::string(24, '\xC4') + "\xD9");
}

TEST(PullDownMenus, HelpMenuShowsOnlyItsTitle) {
  ScriptedSession t;
  t.keys.Type(Left);
  EXPECT_THROW(ChooseMenuCommand(t.s, AppMenus()), ScriptExhausted);
  EXPECT_EQ(t.console.At(44, 1).Attr, kSelected);
  // A blank row 2 means that Help opened no box and that the Files box it replaced is gone.
  EXPECT_EQ(t.RowTrimmed(2), "");
}

TEST(PullDownMenus, EscEscRepaintsTheEditorScreen) {
  ScriptedSession t;
  // Row 1 is where the menu bar is drawn, so the Z can only be seen again after a repaint from the
  // image.
  t.s.image.At(1, 1) = Cell{'Z', 0x0C};
  t.s.state.DrawnTop = 1;
  t.keys.Type(Esc);
  // One Esc has to be enough to return; another wait for input would throw ScriptExhausted and
  // fail the test.
  PullDownMenus(t.s, AppMenus());
  EXPECT_EQ(t.RowTrimmed(1), "Z");
  EXPECT_EQ(t.console.At(1, 1).Attr, 0x0C);
  EXPECT_EQ(t.RowTrimmed(2), "");
  EXPECT_EQ(t.s.image.At(1, 1), (Cell{'Z', 0x0C}));
  EXPECT_FALSE(t.s.state.QuitRequested);
}

}  // namespace
}  // namespace vantorel::testing
