#include "editor/view_position.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "support/script.h"

namespace vantorel::testing {
namespace {

struct ViewCase {
  const char* name;
  int topLine, cursorY;  // the start, the cursor in column 10
  std::function<void(Session&)> move;
  int x, y, expectedTop;
};

void PrintTo(const ViewCase& c, std::ostream* os) { *os << c.name; }

class ViewPositionTest : public ::testing::TestWithParam<ViewCase> {};

TEST_P(ViewPositionTest, KeepsTheCursorOnScreenAndTheViewInsideTheImage) {
  const ViewCase& c = GetParam();
  ScriptedSession t;
  EditorState& e = t.s.state;
  e.CursorX = e.ScreenCol = 10;
  e.CursorY = c.cursorY;
  e.TopLine = c.topLine;
  // Screen rows count from 1, so the cursor on the top line is in screen row 1.
  e.ScreenRow = c.cursorY - c.topLine + 1;
  c.move(t.s);
  EXPECT_EQ(e.CursorX, c.x);
  EXPECT_EQ(e.ScreenCol, c.x);
  EXPECT_EQ(e.CursorY, c.y);
  EXPECT_EQ(e.TopLine, c.expectedTop);
  EXPECT_EQ(e.ScreenRow, c.y - c.expectedTop + 1);
}

auto To(int x, int y) {
  return [=](Session& s) { MoveCursorTo(s, x, y); };
}
auto WithView(int x, int y, int topLine) {
  return [=](Session& s) { MoveCursorAndView(s, x, y, topLine); };
}
auto RectDown(int height) {
  return [=](Session& s) { StepRectDown(s, s.image, height); };
}

INSTANTIATE_TEST_SUITE_P(
    Moves, ViewPositionTest,
    ::testing::Values(
        ViewCase{"RowOnScreenKeepsTheView", 10, 14, To(30, 32), 30, 32, 10},
        ViewCase{"RowAboveScrollsItToTheTop", 10, 14, To(10, 3), 10, 3, 3},
        ViewCase{"RowBelowScrollsItToTheBottom", 10, 14, To(10, 40), 10, 40, 18},
        ViewCase{"PastTheImageStopsAtItsEdges", 10, 14, To(95, 250), 80, 200, 178},
        ViewCase{"BeforeTheImageStopsAtItsEdges", 10, 14, To(0, -5), 1, 1, 1},
        ViewCase{"AskedTopShowingTheRowIsTaken", 1, 1, WithView(5, 50, 40), 5, 50, 40},
        ViewCase{"AskedTopBelowTheRowGivesWayToIt", 1, 1, WithView(5, 50, 60), 5, 50, 50},
        ViewCase{"AskedTopFarAboveTheRowGivesWay", 1, 1, WithView(5, 50, 10), 5, 50, 28},
        ViewCase{"AskedTopBeforeTheImage", 100, 100, WithView(5, 5, 0), 5, 5, 1},
        ViewCase{"AskedTopPastTheLastView", 1, 1, WithView(5, 195, 190), 5, 195, 178},
        ViewCase{"RectInTheViewMovesOnScreen", 1, 10, RectDown(5), 10, 11, 1},
        ViewCase{"RectOnTheLastScreenRowScrolls", 1, 19, RectDown(5), 10, 20, 2},
        ViewCase{"RectTallerThanTheViewScrollsByOne", 1, 5, RectDown(30), 10, 6, 2},
        ViewCase{"RectOnTheImagesLastRowStays", 178, 196, RectDown(5), 10, 196, 178}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace vantorel::testing
