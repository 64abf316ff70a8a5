#include "app/editor_mouse.h"

#include <gtest/gtest.h>

#include "app/main_loop.h"
#include "block/block_fixture.h"
#include "editor/half_block.h"
#include "editor/view_position.h"
#include "support/script.h"

namespace vantorel::testing {
namespace {

using A = MouseAction;

// Runs main-loop passes until the script is used up.
void RunScript(ScriptedSession& t) {
  while (!t.keys.Empty()) MainLoopPass(t.s);
}

TEST(EditorMouse, AClickOnTheImageMovesTheCursorThere) {
  ScriptedSession t;
  t.s.image.Resize(160, 200, t.s.BlankCell());
  MoveCursorAndView(t.s, 100, 50, 40);  // the view: rows 40.., columns 21..
  const EditorState& e = t.s.state;
  ASSERT_EQ(e.LeftColumn, 21);
  t.keys.Click(10, 5);
  RunScript(t);
  EXPECT_EQ(CursorAndView(e), (std::array<int, 6>{30, 44, 21, 10, 40, 5}));
  EXPECT_EQ(t.display.cursorX, 10);
  // What shows no image cell, buttons other than the left one, a drag or a release without
  // a press: nothing moves.
  t.keys.Click(10, 24);
  t.keys.Click(3, 25);
  t.keys.Mouse(A::Press, 40, 7, MouseButton::Right);
  t.keys.Mouse(A::Release, 40, 7, MouseButton::Right);
  t.keys.Mouse(A::Drag, 50, 8);
  t.keys.Mouse(A::Release, 50, 8);
  RunScript(t);
  EXPECT_EQ(CursorAndView(e), (std::array<int, 6>{30, 44, 21, 10, 40, 5}));
  EXPECT_FALSE(e.Drag.Held);
}

TEST(EditorMouse, ClicksPastANarrowImagesEdgeAreIgnored) {
  ScriptedSession t;
  t.s.image.Resize(40, 10, t.s.BlankCell());
  t.keys.Click(41, 3);
  t.keys.Click(5, 11);
  RunScript(t);
  EXPECT_EQ(t.s.state.CursorX, 1);
  EXPECT_EQ(t.s.state.CursorY, 1);
}

TEST(EditorMouse, TheWheelScrollsTheViewThreeRows) {
  ScriptedSession t;
  const EditorState& e = t.s.state;
  MoveCursorTo(t.s, 7, 10);
  t.keys.Mouse(A::WheelDown, 1, 1);
  RunScript(t);
  // The cursor keeps its cell while it shows...
  EXPECT_EQ(CursorAndView(e), (std::array<int, 6>{7, 10, 1, 7, 4, 7}));
  t.keys.Mouse(A::WheelDown, 1, 1);
  t.keys.Mouse(A::WheelDown, 1, 1);
  t.keys.Mouse(A::WheelDown, 1, 1);
  RunScript(t);
  // ...and then stays on the view's top row.
  EXPECT_EQ(CursorAndView(e), (std::array<int, 6>{7, 13, 1, 7, 13, 1}));
  for (int i = 0; i < 6; ++i) t.keys.Mouse(A::WheelUp, 1, 1);
  RunScript(t);
  EXPECT_EQ(CursorAndView(e), (std::array<int, 6>{7, 13, 1, 7, 1, 13}));
  // Not past the image's last rows.
  for (int i = 0; i < 80; ++i) t.keys.Mouse(A::WheelDown, 1, 1);
  RunScript(t);
  EXPECT_EQ(e.TopLine, 178);
  EXPECT_EQ(e.CursorY, 178);
}

class EditorMouseBlock : public BlockTest {};

TEST_F(EditorMouseBlock, ADragMarksTheBlockAndOpensBlockMode) {
  Put(5, 3, "ABCDE");
  Put(5, 4, "FGHIJ");
  // Held: the block so far shows highlighted.
  t.keys.Mouse(A::Press, 9, 4);
  t.keys.Mouse(A::Drag, 8, 4);
  t.keys.Mouse(A::Drag, 7, 3);
  RunScript(t);
  EXPECT_EQ(Highlighted().Count, 6);
  // Released: the block from the press to the release, whichever way the drag went, and the
  // Block Options menu as after marking with the keys; Esc leaves it.
  t.keys.Mouse(A::Release, 6, 3);
  t.keys.Type(Esc);
  RunScript(t);
  EXPECT_EQ(t.s.lastBlock.X1, 6);
  EXPECT_EQ(t.s.lastBlock.Y1, 3);
  EXPECT_EQ(t.s.lastBlock.X2, 9);
  EXPECT_EQ(t.s.lastBlock.Y2, 4);
  EXPECT_EQ(t.s.state.CursorX, 9);
  EXPECT_EQ(t.s.state.CursorY, 4);
  EXPECT_EQ(Text(3, 5, 9), "ABCDE");

  // The menu's operations work on it: Delete.
  t.keys.Drag(6, 3, 9, 4);
  t.keys.Type(Char('d'));
  RunScript(t);
  EXPECT_EQ(Text(3, 5, 9), "A    ");
  EXPECT_EQ(Text(4, 5, 9), "F    ");
  EXPECT_EQ(t.s.state.DrawnTop, 0);  // the next pass redraws the view
}

TEST_F(EditorMouseBlock, ADragBackToItsStartOrCutByAKeyMarksNothing) {
  t.keys.Mouse(A::Press, 5, 5);
  t.keys.Mouse(A::Drag, 6, 5);
  t.keys.Mouse(A::Release, 5, 5);
  RunScript(t);
  EXPECT_EQ(t.s.lastBlock.X1, 255);
  EXPECT_EQ(t.s.state.DrawnTop, 0);  // the highlight goes with the next pass

  t.keys.Mouse(A::Press, 5, 5);
  t.keys.Mouse(A::Drag, 8, 7);
  t.keys.Type(Right);
  t.keys.Mouse(A::Release, 9, 9);
  RunScript(t);
  EXPECT_EQ(t.s.lastBlock.X1, 255);
  EXPECT_EQ(t.s.state.CursorX, 9);
  EXPECT_EQ(t.s.state.CursorY, 7);
  EXPECT_FALSE(t.s.state.Drag.Held);
}

// A drag in line-drawing or colour-draw mode draws what the arrows along its path draw.
TEST(EditorMouse, ADragInTheDrawingModesDrawsAsTheArrowsWould) {
  for (bool lines : {true, false}) {
    ScriptedSession dragged, typed;
    for (ScriptedSession* t : {&dragged, &typed}) {
      t->s.state.LineDrawMode = lines;
      t->s.state.ColorDrawMode = !lines;
      t->s.state.CurrentAttr = 0x1C;
    }
    dragged.keys.Drag(2, 2, 6, 4);
    RunScript(dragged);
    MoveCursorTo(typed.s, 2, 2);
    typed.keys.Type({Right, Down, Right, Down, Right, Right});
    RunScript(typed);
    for (int y = 1; y <= 5; ++y) {
      for (int x = 1; x <= 7; ++x)
        EXPECT_EQ(dragged.s.image.At(x, y), typed.s.image.At(x, y)) << x << "," << y;
    }
    EXPECT_NE(typed.s.image.At(6, 4), dragged.s.BlankCell());
    EXPECT_EQ(CursorAndView(dragged.s.state), CursorAndView(typed.s.state));
    EXPECT_EQ(dragged.s.lastBlock.X1, 255) << "no block";
  }
}

// Half-block mode: the drag paints every half row on its way, with the pen down only while
// the button is.
TEST(EditorMouse, ADragInHalfBlockModePaintsHalfRows) {
  ScriptedSession t;
  t.s.state.HalfBlockMode = true;
  t.s.state.CurrentAttr = 0x0E;
  t.keys.Drag(3, 2, 3, 4);
  RunScript(t);
  for (int y = 2; y <= 4; ++y) {
    const Halves halves = ReadHalves(t.s.image.At(3, y), false);
    EXPECT_EQ(halves.Upper, 14) << y;
    EXPECT_EQ(halves.Lower, 14) << y;
  }
  EXPECT_EQ(ReadHalves(t.s.image.At(3, 5), false).Upper, 0);
  EXPECT_FALSE(t.s.state.PenDown);
  // One undo step takes the whole stroke back.
  t.keys.Type(Ctrl('z'));
  RunScript(t);
  EXPECT_EQ(t.s.image.At(3, 3), t.s.BlankCell());
}

}  // namespace
}  // namespace vantorel::testing
