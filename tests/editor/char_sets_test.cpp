#include "editor/char_sets.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <vector>

#include "support/script.h"

namespace vantorel::testing {
namespace {

TEST(CharSets, CornersOfTheTable) {
  ScriptedSession t;
  EXPECT_EQ(CharOf(t.s, 1, 1), 0xDA);
  EXPECT_EQ(CharOf(t.s, 1, 10), 0xC2);
  EXPECT_EQ(CharOf(t.s, 5, 4), 0xD7);
  EXPECT_EQ(CharOf(t.s, 7, 8), 0x7F);
  EXPECT_EQ(CharOf(t.s, 15, 1), 0x93);
  EXPECT_EQ(CharOf(t.s, 15, 10), 0x9A);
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

// The status line writes every set's characters as glyphs through the pipe writer.
TEST(CharSets, NoSetHoldsAConsoleControlOrThePipe) {
  for (int set = 1; set <= 15; ++set)
    for (int key = 1; key <= 10; ++key) {
      const uint8_t ch = kBuiltInCharSets[set - 1][key - 1];
      EXPECT_TRUE(ch != 7 && ch != 8 && ch != 10 && ch != 13 && ch != '|')
          << "set " << set << " key " << key;
    }
}

// Only the four box characters shared by two line styles occur twice.
TEST(CharSets, OnlyTheSharedStrokesRepeat) {
  std::multiset<uint8_t> seen;
  for (const auto& set : kBuiltInCharSets) seen.insert(set.begin(), set.end());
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

TEST(CharSets, AKeyOfTheCurrentSetTakesAnyCode) {
  ScriptedSession t;
  t.s.state.CharSet = 2;
  SetCurrentSetChar(t.s, 10, '|');
  EXPECT_EQ(CurrentSetChar(t.s, 10), '|');
  EXPECT_EQ(CharOf(t.s, 3, 10), 0xD1);
}

}  // namespace
}  // namespace vantorel::testing
