#include "editor/char_prompt.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/script.h"

namespace vantorel::testing {
namespace {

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

}  // namespace
}  // namespace vantorel::testing
