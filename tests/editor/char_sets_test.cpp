#include "editor/char_sets.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <vector>

#include "support/script.h"

namespace vantorel::testing {
namespace {

TEST(CharSets, CornersOfTheTable) {
  EXPECT_EQ(CharOf(1, 1), 0xDA);
  EXPECT_EQ(CharOf(1, 10), 0xC2);
  EXPECT_EQ(CharOf(5, 4), 0xD7);
  EXPECT_EQ(CharOf(7, 8), 0x7F);
  EXPECT_EQ(CharOf(15, 1), 0x93);
  EXPECT_EQ(CharOf(15, 10), 0x9A);
}

TEST(CharSets, TheSetKeysChooseOrStep) {
  struct Case {
    KeyCode key;
    int current;
    std::optional<int> chosen;
  };
  const Case cases[] = {
      {Alt('1'), 7, 1},       {Alt('0'), 7, 10},       {key::AltF(3), 7, 3},
      {key::CtrlF(1), 7, 11}, {Alt(','), 1, 15},       {Alt('.'), 15, 1},
      {Alt('.'), 4, 5},       {F(1), 4, std::nullopt}, {Char('1'), 4, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(CharSetChosenBy(c.key, c.current), c.chosen) << c.key;
}

// A one-character prompt: typed characters, F1..F10 from the current set, the set keys
// changing it while it waits (shown on the status line at once), Esc giving up.
TEST(CharSets, APromptCharacterIsTypedOrTakenFromTheCurrentSet) {
  struct Case {
    std::vector<KeyCode> keys;
    std::optional<uint8_t> ch;
    int set;
  };
  const Case cases[] = {
      {{Char('x')}, 'x', 1},
      {{Enter, Tab, Backspace, Left, Char('y')}, 'y', 1},
      {{F(1)}, 0xDA, 1},
      {{Alt('6'), F(4)}, 0xDB, 6},
      {{Alt(','), F(10)}, 0x9A, 15},
      {{MakeKey(0, 0xE0)}, 0xE0, 1},
      {{Alt('2'), Esc}, std::nullopt, 2},
  };
  for (const Case& c : cases) {
    ScriptedSession t;
    t.s.state.CharSet = 1;
    t.console.GotoXY(40, 24);
    t.keys.Type(c.keys);
    EXPECT_EQ(ReadPromptChar(t.s), c.ch);
    EXPECT_EQ(t.s.state.CharSet, c.set);
    if (c.set != 1) {
      EXPECT_NE(t.Row(25).find("Set:" + std::to_string(c.set)), std::string::npos) << t.Row(25);
      EXPECT_EQ(t.console.WhereX(), 40) << "the cursor back at the prompt";
      EXPECT_EQ(t.console.WhereY(), 24);
    }
  }
}

// The status line writes every set's characters as glyphs through the pipe writer.
TEST(CharSets, NoSetHoldsAConsoleControlOrThePipe) {
  for (int set = 1; set <= 15; ++set)
    for (int key = 1; key <= 10; ++key) {
      const uint8_t ch = CharOf(set, key);
      EXPECT_TRUE(ch != 7 && ch != 8 && ch != 10 && ch != 13 && ch != '|')
          << "set " << set << " key " << key;
    }
}

// Only the four box characters shared by two line styles occur twice.
TEST(CharSets, OnlyTheSharedStrokesRepeat) {
  std::multiset<uint8_t> seen;
  for (const auto& set : CharSetTable) seen.insert(set.begin(), set.end());
  std::set<uint8_t> repeated;
  for (uint8_t ch : seen)
    if (seen.count(ch) > 1) repeated.insert(ch);
  EXPECT_EQ(repeated, (std::set<uint8_t>{0xB3, 0xBA, 0xC4, 0xCD}));
}

TEST(CharSets, CurrentSetCharFollowsCharSet) {
  ScriptedSession t;
  t.s.state.CharSet = 12;
  EXPECT_EQ(CurrentSetChar(t.s, 3), 0xA5);
}

}  // namespace
}  // namespace vantorel::testing
