#include "config/config_menu.h"

#include <gtest/gtest.h>

#include "support/script.h"

namespace vantorel::testing {
namespace {

std::vector<KeyCode> Repeat(KeyCode key, int times) { return std::vector<KeyCode>(times, key); }

TEST(ConfigMenu, DrawsThePageWithValuesInColumn28) {
  ScriptedSession t;
  EXPECT_THROW(ConfigMenu(t.s), ScriptExhausted);
  const char* expected[] = {
      "Vantorel v1.121 - Configuration Menu",
      "",
      "",
      "[1] Default Save Type    : Kestrane Pipe",
      "[2] Default Attribute    : (15)  15 Fore  0 Back",
      "[3] Clear Screen Default : Yes",
      "[4] Ask to Save Changes  : Yes",
      "[5] Show File Name       : Yes",
      "[6] Back Space Wrapping  : No",
      "[7] Default MCI Listing  : DEFAULT.MCI",
      "[8] Restore the character sets",
      "",
      "[Q] Quit Back to Vantorel",
      " :",
  };
  for (int y = 1; y <= 14; ++y) EXPECT_EQ(t.RowTrimmed(y), expected[y - 1]) << "row " << y;
  EXPECT_EQ(t.console.WhereX(), 4);
  EXPECT_EQ(t.console.WhereY(), 14);
  EXPECT_EQ(t.console.Shape(), CursorShape::Thin);
  EXPECT_EQ(t.console.At(2, 4).Attr, 0x0A);   // the item number
  EXPECT_EQ(t.console.At(5, 4).Attr, 0x0F);   // the label
  EXPECT_EQ(t.console.At(28, 4).Attr, 0x07);  // the value
  EXPECT_EQ(t.console.At(2, 13).Attr, 0x0C);  // Q
}

// A listing's long path (from the settings file) keeps to its row, its left giving way.
TEST(ConfigMenu, ALongListingPathKeepsToItsRow) {
  ScriptedSession t;
  t.s.config.DefaultMCIFile = "/" + std::string(80, 'm') + "/CODES.MCI";
  EXPECT_THROW(ConfigMenu(t.s), ScriptExhausted);
  EXPECT_EQ(t.RowTrimmed(10),
            "[7] Default MCI Listing  : \xAF" + std::string(41, 'm') + "/CODES.MCI");
  EXPECT_EQ(t.RowTrimmed(11), "[8] Restore the character sets");
}

TEST(ConfigMenu, ShowsAttributeNumbers) {
  // The low four bits are the foreground and the next ones the background: 127 is 7 * 16 + 15,
  // shown as 15 on 7.
  const std::pair<int, const char*> cases[] = {
      {0, "(0)  0 Fore  0 Back"}, {127, "(127)  15 Fore  7 Back"}, {31, "(31)  15 Fore  1 Back"}};
  for (const auto& [attr, shown] : cases) {
    ScriptedSession t;
    t.s.config.DefaultAttr = attr;
    EXPECT_THROW(ConfigMenu(t.s), ScriptExhausted);
    EXPECT_EQ(t.RowTrimmed(5).substr(27), shown);
  }
}

TEST(ConfigMenu, KeysChangeTheSettings) {
  struct Case {
    std::vector<std::vector<KeyCode>> keys;  // Q is added at the end
    Config expected;
    const char* what;
  };
  auto with = [](auto change) {
    Config c;
    change(c);
    return c;
  };
  const Case cases[] = {
      {{}, Config{}, "Q alone changes nothing"},
      {{{Char('3')}}, with([](Config& c) { c.ClrscrOption = 0; }), "3 flips Clear Screen"},
      {{{Char('3'), Char('3')}}, Config{}, "3 twice flips it back"},
      {{{Char('4'), Char('5'), Char('6')}},
       with([](Config& c) {
         c.AskSaveChange = 0;
         c.ShowFileName = 0;
         c.BackSpaceWrap = 1;
       }),
       "4, 5 and 6 flip their settings"},
      {{{Char('1'), Char('b')}}, with([](Config& c) { c.DefaultSaveType = 3; }), "format B"},
      {{{Char('1'), Char('C')}}, with([](Config& c) { c.DefaultSaveType = 4; }), "format C"},
      {{{Char('1'), Char('a'), Char('1'), Char('k')}}, Config{}, "A, then k for Kestrane"},
      {{{Char('1'), Esc}}, Config{}, "Esc keeps the format"},
      {{{Char('1'), Char('2'), Char('z'), Char('q'), Left, Char('A')}},
       with([](Config& c) { c.DefaultSaveType = 2; }),
       "other keys at the format choice are ignored"},
      {{{Esc, Char('9'), Char('x'), PgDn, Right}}, Config{}, "Esc and other keys do nothing"},
      {{{Char('2'), Char('4'), Enter, Char('1'), Enter}},
       with([](Config& c) { c.DefaultAttr = 0x14; }),
       "2 picks the default attribute"},
      {{{Char('7')}, Repeat(Backspace, 11), Text(" my list.mci "), {Enter}},
       with([](Config& c) { c.DefaultMCIFile = "MY LIST.MCI"; }),
       "the name is upper-cased and trimmed"},
      {{{Char('7')}, Repeat(Backspace, 11), {Enter}},
       with([](Config& c) { c.DefaultMCIFile = ""; }),
       "the name may be emptied"},
      {{{Char('7')}, Text("xyz"), {Esc}}, Config{}, "Esc keeps the name"},
  };
  for (const Case& c : cases) {
    ScriptedSession t;
    for (const auto& keys : c.keys) t.keys.Type(keys);
    t.keys.Type(Char('q'));
    t.s.state.DrawnTop = 1;
    EXPECT_NO_THROW(ConfigMenu(t.s)) << c.what;
    const Config& got = t.s.config;
    EXPECT_EQ(got.DefaultSaveType, c.expected.DefaultSaveType) << c.what;
    EXPECT_EQ(got.DefaultAttr, c.expected.DefaultAttr) << c.what;
    EXPECT_EQ(got.ClrscrOption, c.expected.ClrscrOption) << c.what;
    EXPECT_EQ(got.AskSaveChange, c.expected.AskSaveChange) << c.what;
    EXPECT_EQ(got.ShowFileName, c.expected.ShowFileName) << c.what;
    EXPECT_EQ(got.BackSpaceWrap, c.expected.BackSpaceWrap) << c.what;
    EXPECT_EQ(got.DefaultMCIFile, c.expected.DefaultMCIFile) << c.what;
    EXPECT_TRUE(t.keys.Empty()) << c.what;
    EXPECT_EQ(t.s.state.DrawnTop, 0) << c.what;
    for (int y = 1; y <= 25; ++y) EXPECT_EQ(t.RowTrimmed(y), "") << c.what << " row " << y;
  }
}

TEST(ConfigMenu, TheFormatChoiceIsShownOverTheValueAndWipedAfterwards) {
  ScriptedSession t;
  t.keys.Type(Char('1'));
  EXPECT_THROW(ConfigMenu(t.s), ScriptExhausted);
  EXPECT_EQ(t.RowTrimmed(4).substr(27), "Kestrane Pipe/Ansi/Binary/asCii/XBin/UTF-8 ANSI [ESC]");

  ScriptedSession u;
  u.keys.Type({Char('1'), Char('a')});
  EXPECT_THROW(ConfigMenu(u.s), ScriptExhausted);
  EXPECT_EQ(u.RowTrimmed(4).substr(27), "Ansi");
}

TEST(ConfigMenu, QuitWritesTheSettingsFile) {
  ScriptedSession t;
  t.keys.Type({Char('1'), Char('b'), Char('6'), Char('Q')});
  ConfigMenu(t.s);
  const std::string ini = t.dir.Read("VANTOREL.INI");
  // The line end is part of the search, so a value of 30 would not pass for 3.
  EXPECT_NE(ini.find("DefaultSaveType=3\r\n"), std::string::npos) << ini;
  EXPECT_NE(ini.find("BackSpaceWrap=1\r\n"), std::string::npos) << ini;
  EXPECT_NE(ini.find("DefaultMCIFile=DEFAULT.MCI\r\n"), std::string::npos) << ini;
}

// Item 8 asks first; Yes puts the built-in sets back and the file loses their lines.
TEST(ConfigMenu, RestoresTheCharacterSetsWhenAskedTo) {
  for (const char answer : {'N', 'Y'}) {
    ScriptedSession t;
    t.s.config.CharSets[6][0] = 'x';
    t.dir.Write("VANTOREL.INI", "CharSet7=120,2,3,4,5,6,240,127,14,15\r\n");
    t.keys.Type({Char('8'), Char(answer), Char('Q')});
    ConfigMenu(t.s);
    const bool restored = answer == 'Y';
    EXPECT_EQ(t.s.config.CharSets == kBuiltInCharSets, restored);
    EXPECT_EQ(t.dir.Read("VANTOREL.INI").find("CharSet7=") == std::string::npos, restored);
  }
}

}  // namespace
}  // namespace vantorel::testing
