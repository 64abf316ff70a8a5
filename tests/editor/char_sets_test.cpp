#include "editor/char_sets.h"

#include <gtest/gtest.h>

#include <set>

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
