/*
 * Checks the status line of a fresh session character by character, and that RunEditor leaves by
 * its exit dialogue, with screen and keys supplied by a ScriptedSession.
 */
#include "editor/main_loop.h"

#include <gtest/gtest.h>

#include "support/script.h"

namespace vantorel::testing {
namespace {

TEST(StatusLine, InitialStateReadsAsDescribed) {
  ScriptedSession t;
  WriteStatusLine(t.s);
  std::string expected = "(1 ,1  )  Color" + std::string(17, ' ') + "Set:1 " +
                         " 1=\xDA 2=\xBF 3=\xC0 4=\xD9 5=\xC4 6=\xB3 7=\xC3 8=\xB4 9=\xC1 10=\xC2";
  ASSERT_EQ(expected.size(), 79u);
  EXPECT_EQ(t.Row(25), expected + " ");
  EXPECT_EQ(t.console.WhereX(), 80);
}

TEST(MainLoop, AltXThenYesEndsWithTheFarewell) {
  ScriptedSession t;
  // Both keys are queued first, because RunEditor keeps control until the exit is confirmed.
  t.keys.Type({Alt('X'), Char('y')});
  RunEditor(t.s);
  EXPECT_TRUE(t.keys.Empty());
  EXPECT_EQ(t.RowTrimmed(1), "Thank You for using Vantorel v1.121");
}

}  // namespace
}  // namespace vantorel::testing
