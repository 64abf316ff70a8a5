#include <gtest/gtest.h>

#include "app/main_loop.h"
#include "config/config_file.h"
#include "support/script.h"

namespace vantorel::testing {
namespace {

// Alt-P, Enter: the character typed at the cursor as a key would type it, one undo step.
TEST(CharTableCommand, EnterTypesTheCharacterInInsertModeToo) {
  for (const bool insert : {false, true}) {
    ScriptedSession t;
    t.s.image.At(1, 1).Char = 'x';
    t.s.image.At(2, 1).Char = 'y';
    t.s.state.InsertMode = insert;
    t.keys.Type({Right, Right, Enter});  // 'x' + 2
    DispatchKey(t.s, Alt('P'));
    EXPECT_EQ(t.RowTrimmed(1), "") << insert;
    EXPECT_EQ(t.s.image.At(1, 1).Char, 'z') << insert;
    EXPECT_EQ(t.s.image.At(2, 1).Char, insert ? 'x' : 'y') << insert;
    EXPECT_EQ(t.s.state.CursorX, 2);
    EXPECT_TRUE(t.s.state.Modified);
    DispatchKey(t.s, Ctrl('Z'));
    EXPECT_EQ(t.s.image.At(1, 1).Char, 'x') << insert;
    EXPECT_EQ(t.s.image.At(2, 1).Char, 'y') << insert;
  }
}

// F-keys on the table change the set, which the settings file keeps for the next start.
TEST(CharTableCommand, SetChangesSurviveARestartThroughTheSettingsFile) {
  ScriptedSession t;
  t.s.state.CharSet = 6;
  t.s.image.At(1, 1).Char = '|';
  t.keys.Type({F(1), Right, F(10), Esc});
  DispatchKey(t.s, Alt('P'));
  EXPECT_EQ(t.s.image.At(1, 1).Char, '|');  // Esc typed nothing
  EXPECT_FALSE(t.s.state.Modified);
  const std::string ini = t.dir.Read("VANTOREL.INI");
  EXPECT_NE(ini.find("\r\nCharSet6=124,177,178,219,223,220,221,222,254,125\r\n"), std::string::npos)
      << ini;

  ScriptedSession restarted;
  restarted.s.programDir = t.s.programDir;
  LoadConfig(restarted.s);
  restarted.s.state.CharSet = 6;
  EXPECT_EQ(restarted.s.config.CharSets, t.s.config.CharSets);
  DispatchKey(restarted.s, F(10));
  EXPECT_EQ(restarted.s.image.At(1, 1).Char, '}');
}

}  // namespace
}  // namespace vantorel::testing
