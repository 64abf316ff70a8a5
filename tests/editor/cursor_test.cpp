/*
 * Checks where key presses leave the cursor and the 23-row view on an 80 x 200 image. A test
 * starts a ScriptedSession, sends keys through DispatchKey and then reads EditorState directly.
 * The cursor's row is stored twice, as CursorY in the image and as ScreenRow in the view, tied by
 * CursorY = TopLine + ScreenRow - 1, so a test that sets the state by hand has to set the three
 * fields together.
 */
#include "editor/cursor.h"

#include <gtest/gtest.h>

#include <string>

#include "app/main_loop.h"
#include "support/script.h"

namespace vantorel::testing {
namespace {

void ExpectPosition(const EditorState& e, int x, int y, int top, int screenRow) {
  EXPECT_EQ(e.CursorX, x);
  EXPECT_EQ(e.CursorY, y);
  EXPECT_EQ(e.TopLine, top);
  EXPECT_EQ(e.ScreenRow, screenRow);
}

TEST(CursorSteps, AtTheImageEdgesOnlyLastDirectionChanges) {
  ScriptedSession t;
  EditorState& e = t.s.state;
  EXPECT_EQ(e.LastDirection, Direction::None);
  DispatchKey(t.s, Left);
  EXPECT_EQ(e.LastDirection, Direction::Left);
  DispatchKey(t.s, Up);
  EXPECT_EQ(e.LastDirection, Direction::Up);
  ExpectPosition(e, 1, 1, 1, 1);

  // The two jumps reach the far corner, column 80 of row 200, so the Right and Down that follow
  // can only push against an edge. TopLine ends at 200 - 23 + 1 = 178.
  DispatchKey(t.s, key::CtrlPgDn);
  DispatchKey(t.s, End);
  EXPECT_EQ(e.LastDirection, Direction::Up);  // jumps record no direction
  DispatchKey(t.s, Right);
  EXPECT_EQ(e.LastDirection, Direction::Right);
  DispatchKey(t.s, Down);
  EXPECT_EQ(e.LastDirection, Direction::Down);
  ExpectPosition(e, 80, 200, 178, 23);
}

TEST(CursorSteps, TheViewScrollsOneRowWhenTheCursorPushesAgainstItsEdge) {
  ScriptedSession t;
  EditorState& e = t.s.state;
  for (int i = 0; i < 22; ++i) DispatchKey(t.s, Down);
  ExpectPosition(e, 1, 23, 1, 23);
  DispatchKey(t.s, Down);
  ExpectPosition(e, 1, 24, 2, 23);
  for (int i = 0; i < 22; ++i) DispatchKey(t.s, Up);
  ExpectPosition(e, 1, 2, 2, 1);
  DispatchKey(t.s, Up);
  ExpectPosition(e, 1, 1, 1, 1);
}

TEST(CursorJumps, PageKeysMoveTwentyThreeRowsAndScrollOnlyAsNeeded) {
  ScriptedSession t;
  EditorState& e = t.s.state;
  DispatchKey(t.s, PgDn);
  ExpectPosition(e, 1, 24, 2, 23);
  DispatchKey(t.s, PgUp);
  ExpectPosition(e, 1, 1, 1, 1);

  // 190 + 23 is 213, which is cut to row 200. The starting fields agree with each other: 178 + 13
  // - 1 = 190.
  e.CursorY = 190;
  e.TopLine = 178;
  e.ScreenRow = 13;
  DispatchKey(t.s, PgDn);
  ExpectPosition(e, 1, 200, 178, 23);
}

// Any mix of steps and jumps keeps the cursor inside the view and the image.
TEST(CursorJumps, EveryMoveKeepsTheViewInvariants) {
  ScriptedSession t;
  const EditorState& e = t.s.state;
  const KeyCode keys[] = {Up, Down, PgUp, PgDn, key::CtrlPgUp, key::CtrlPgDn, Down, Down, PgDn};
  // A fixed seed gives the same keys in each run, so the index in a failure message can be
  // replayed. The unsigned product wraps by definition, and the shift skips the low bits, which
  // repeat quickly in such a generator.
  uint32_t seed = 12345;
  for (int i = 0; i < 3000; ++i) {
    seed = seed * 1103515245u + 12345u;
    DispatchKey(t.s, keys[(seed >> 16) % std::size(keys)]);
    ASSERT_EQ(e.CursorY, e.TopLine + e.ScreenRow - 1) << "after key " << i;
    ASSERT_GE(e.TopLine, 1);
    ASSERT_LE(e.TopLine, 178);
    ASSERT_GE(e.ScreenRow, 1);
    ASSERT_LE(e.ScreenRow, 23);
  }
}

struct TextEdgeCase {
  const char* name;
  int textFrom, textTo;  // columns of 'X' cells on the row; 0 for none
  int colouredSpaceAt;   // a space with a background, 0 for none
  KeyCode key;
  int startX, expectedX;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TextEdgeCase; without it a failing case prints as raw bytes.
void PrintTo(const TextEdgeCase& c, std::ostream* os) { *os << c.name; }

class MoveToTextEdgeTest : public ::testing::TestWithParam<TextEdgeCase> {};

TEST_P(MoveToTextEdgeTest, PutsTheCursorAtTheEdgeOfTheRowsText) {
  const TextEdgeCase& c = GetParam();
  ScriptedSession t;
  EditorState& e = t.s.state;
  e.CursorY = e.ScreenRow = 3;
  e.TopLine = 1;
  for (int x = c.textFrom; x >= 1 && x <= c.textTo; ++x) t.s.image.At(x, 3).Char = 'X';
  for (int x = 1; x <= 80; ++x) t.s.image.At(x, 4).Char = 'Y';  // other rows do not count
  t.s.image.At(40, 3).Attr = 0x0C;  // a space in a foreground colour on black is not text
  if (c.colouredSpaceAt) t.s.image.At(c.colouredSpaceAt, 3).Attr = 0x1F;
  e.CursorX = c.startX;
  DispatchKey(t.s, c.key);
  EXPECT_EQ(e.CursorX, c.expectedX);
  EXPECT_EQ(e.CursorY, 3);
  EXPECT_EQ(e.TopLine, 1);
}

// CtrlEnd goes one column past the last cell that counts, at most to 80: text in 1..5 gives 6,
// text in 70..80 gives 80.
INSTANTIATE_TEST_SUITE_P(
    Rows, MoveToTextEdgeTest,
    ::testing::Values(TextEdgeCase{"EndAfterTextInColumns1To5", 1, 5, 0, key::CtrlEnd, 30, 6},
                      TextEdgeCase{"EndOnTextReachingColumn80", 70, 80, 0, key::CtrlEnd, 1, 80},
                      TextEdgeCase{"EndCountsAColouredSpace", 1, 5, 60, key::CtrlEnd, 1, 61},
                      TextEdgeCase{"HomeOnFirstText", 12, 20, 0, key::CtrlHome, 50, 12},
                      TextEdgeCase{"HomeStopsAtAColouredSpace", 12, 20, 3, key::CtrlHome, 50, 3},
                      TextEdgeCase{"HomeOnEmptyRowStays", 0, 0, 0, key::CtrlHome, 33, 33},
                      TextEdgeCase{"EndOnEmptyRowStays", 0, 0, 0, key::CtrlEnd, 33, 33}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace vantorel::testing
