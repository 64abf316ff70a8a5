#include "editor/shading.h"

#include <gtest/gtest.h>

#include "app/main_loop.h"
#include "editor/status_line.h"
#include "support/script.h"

namespace vantorel::testing {
namespace {

constexpr uint8_t kLight = 0xB0, kMedium = 0xB1, kDark = 0xB2, kFull = 0xDB;

TEST(Shading, StepsThroughTheShadesInTheForegroundOverTheCellsBackground) {
  struct Case {
    Cell cell;
    int steps;
    Cell shaded;
  };
  const Case cases[] = {
      {{' ', 0x17}, 1, {kLight, 0x1C}},    {{kLight, 0x17}, 1, {kMedium, 0x1C}},
      {{kMedium, 0x17}, 1, {kDark, 0x1C}}, {{kDark, 0x17}, 1, {kFull, 0x1C}},
      {{kFull, 0x17}, 1, {kFull, 0x1C}},   // the top
      {{kFull, 0x97}, -1, {kDark, 0x9C}},  // blink stays with the background
      {{kLight, 0x17}, -1, {' ', 0x1C}},   {{' ', 0x17}, -1, {' ', 0x1C}},  // the bottom
      {{'A', 0x27}, 1, {kLight, 0x2C}},  // no shade counts as the space
      {{'A', 0x27}, -1, {' ', 0x2C}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Shaded(c.cell, c.steps, 0x4C), c.shaded) << int{c.cell.Char} << " " << c.steps;
  }
}

struct ShadingBrush : ::testing::Test {
  ScriptedSession t;
  ShadingBrush() {
    t.s.state.CurrentAttr = 0x0E;
    DispatchKey(t.s, Alt('D'));
  }
  uint8_t At(int x, int y) { return t.s.image.At(x, y).Char; }
};

TEST_F(ShadingBrush, SpaceShadesUpBackspaceDownAndThePenShadesEachStep) {
  EXPECT_TRUE(t.s.state.ShadingMode);
  DispatchKey(t.s, Space);
  DispatchKey(t.s, Space);
  EXPECT_EQ(t.s.image.At(1, 1), (Cell{kMedium, 0x0E}));
  DispatchKey(t.s, Backspace);
  EXPECT_EQ(At(1, 1), kLight);
  EXPECT_EQ(t.s.state.CursorX, 1);  // neither key moves the cursor
  DispatchKey(t.s, Tab);            // the pen down shades where it is
  EXPECT_TRUE(t.s.state.PenDown);
  EXPECT_EQ(At(1, 1), kMedium);
  DispatchKey(t.s, Right);
  DispatchKey(t.s, Down);
  EXPECT_EQ(At(2, 1), kLight);
  EXPECT_EQ(At(2, 2), kLight);
  DispatchKey(t.s, Tab);  // lifted
  DispatchKey(t.s, Right);
  EXPECT_EQ(At(3, 2), ' ');
  DispatchKey(t.s, Char('z'));  // other keys type as ever
  EXPECT_EQ(At(3, 2), 'z');
}

TEST_F(ShadingBrush, OneBrushAtATime) {
  DispatchKey(t.s, Alt('K'));
  EXPECT_TRUE(t.s.state.HalfBlockMode);
  EXPECT_FALSE(t.s.state.ShadingMode);
  DispatchKey(t.s, Alt('D'));
  EXPECT_TRUE(t.s.state.ShadingMode);
  EXPECT_FALSE(t.s.state.HalfBlockMode);
  DispatchKey(t.s, Alt('D'));
  EXPECT_FALSE(t.s.state.ShadingMode);
}

TEST_F(ShadingBrush, TheModeFieldAndThePenOnTheStatusLine) {
  WriteStatusLine(t.s);
  EXPECT_EQ(t.Row(25).substr(17, 4), "Shad");
  EXPECT_EQ(t.console.At(18, 25).Attr, 0x5F);
  DispatchKey(t.s, Tab);
  WriteStatusLine(t.s);
  EXPECT_EQ(t.Row(25).substr(23, 3), "Pen");
}

TEST_F(ShadingBrush, AMouseDragShadesAlongItsPath) {
  t.keys.Drag(2, 3, 5, 3);
  while (!t.keys.Empty()) MainLoopPass(t.s);
  for (int x = 2; x <= 5; ++x) EXPECT_EQ(At(x, 3), kLight) << x;
  EXPECT_EQ(At(6, 3), ' ');
  EXPECT_FALSE(t.s.state.PenDown);  // the drag's pen is lifted at its end
  EXPECT_EQ(t.s.undo.Steps(), 1u);  // one stroke, one step
}

}  // namespace
}  // namespace vantorel::testing
