#include "editor/changes.h"

#include <gtest/gtest.h>

#include "support/script.h"

namespace vantorel::testing {
namespace {

// A drawn view takes the changed rows it shows at once and stays drawn; a stale one is left
// to the next pass's whole redraw.
TEST(ImageRowsChanged, ADrawnViewShowsTheRowsAtOnce) {
  ScriptedSession t;
  EditorState& e = t.s.state;
  e.TopLine = e.DrawnTop = 11;
  e.LeftColumn = e.DrawnLeft = 1;
  t.s.image.At(1, 12) = {'A', 0x1E};
  t.s.image.At(1, 13) = {'B', 0x1E};
  t.s.image.At(1, 40) = {'C', 0x1E};
  ImageRowsChanged(t.s, 12, 40);
  EXPECT_TRUE(e.Modified);
  EXPECT_EQ(e.DrawnTop, 11);
  EXPECT_EQ(t.console.At(1, 2).Char, 'A');
  EXPECT_EQ(t.console.At(1, 3).Char, 'B');
  EXPECT_EQ(t.console.At(1, 24).Char, ' ') << "the prompt row is no view row";

  e.TopLine = 20;  // moved since it was drawn
  t.s.image.At(1, 21) = {'D', 0x1E};
  ImageRowsChanged(t.s, 21, 21);
  EXPECT_EQ(t.console.At(1, 2).Char, 'A');
  EXPECT_EQ(e.DrawnTop, 11);
}

}  // namespace
}  // namespace vantorel::testing
