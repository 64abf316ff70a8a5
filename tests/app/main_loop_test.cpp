#include "app/main_loop.h"

#include <gtest/gtest.h>

#include "editor/changes.h"
#include "support/script.h"

namespace vantorel::testing {
namespace {

TEST(StartUp, WaitsAboutOneAndAHalfSecondsWithoutAKey) {
  ScriptedSession t;
  // Keys given to Type do not cut the opening wait short, whereas TypeAhead in the next test does.
  // Enter accepts the Yes that the exit question offers.
  t.keys.Type({Alt('X'), Enter});
  RunEditor(t.s);
  EXPECT_EQ(t.keys.elapsedMs, 1500);
}

TEST(StartUp, AKeyEndsTheWaitAndIsConsumed) {
  ScriptedSession t;
  t.keys.TypeAhead(Char('Z'));
  t.keys.Type({Alt('X'), Char('y')});
  RunEditor(t.s);
  EXPECT_EQ(t.keys.elapsedMs, 0) << "a key pressed early ends the wait at once";
  // Had the Z been passed on to the editor, it would have been typed into this cell and the image
  // marked as modified.
  EXPECT_EQ(t.s.image.At(1, 1).Char, ' ');
  EXPECT_FALSE(t.s.state.Modified);
}

TEST(StartUp, SetsTheInitialState) {
  ScriptedSession t;
  // Every value set here differs from the one expected after start-up, apart from the configured
  // attribute, which has to reach both the current attribute and the blank cells down to the last
  // one at (80, 200).
  t.s.config.DefaultAttr = 0x1E;
  t.s.state.CharSet = 7;
  t.s.state.InsertMode = true;
  t.s.lastBlock = BlockRect{1, 2, 3, 4};
  t.keys.Type({Alt('X'), Enter});
  RunEditor(t.s);
  EXPECT_EQ(t.s.state.CharSet, 1);
  EXPECT_FALSE(t.s.state.InsertMode);
  EXPECT_EQ(t.s.state.CurrentAttr, 0x1E);
  EXPECT_EQ(t.s.image.At(80, 200), (Cell{' ', 0x1E}));
  EXPECT_EQ(t.s.lastBlock.X1, 255);
  EXPECT_EQ(t.s.lastBlock.Y1, 0);
}

TEST(ExitDialogue, NoReturnsToEditingAndYesEnds) {
  ScriptedSession t;
  t.keys.Type({Alt('X'), Char('n'), Alt('X'), Char('Y')});
  RunEditor(t.s);
  // An empty script shows that the n led back to editing and that the second Alt-X was read there.
  EXPECT_TRUE(t.keys.Empty());
  EXPECT_EQ(t.RowTrimmed(1), "Thank You for using Vantorel v1.121");
  EXPECT_NE(t.RowTrimmed(2), "");
  EXPECT_EQ(t.console.WhereY(), 3);
  EXPECT_EQ(t.console.Shape(), CursorShape::Thin);
}

TEST(ExitDialogue, AsksOnlyTheExitQuestionWithoutChanges) {
  ScriptedSession t;
  t.keys.Type({Alt('X')});
  // The script ends while the question is waiting, so it is still on row 24 with its default
  // answer.
  EXPECT_THROW(RunEditor(t.s), ScriptExhausted);
  EXPECT_EQ(t.RowTrimmed(24), "Do you want to Exit from Vantorel : Yes");
}

TEST(ExitDialogue, OffersToSaveAnUnsavedImageFirst) {
  ScriptedSession t;
  t.s.state.QuitRequested = true;
  t.s.state.Modified = true;
  // Two answers are needed: one for saving and one for exiting. Declining the exit clears
  // QuitRequested, so editing goes on.
  t.keys.Type({Char('n'), Char('n')});
  ExitDialogue(t.s);
  EXPECT_FALSE(t.s.state.QuitRequested);
  EXPECT_TRUE(t.keys.Empty());

  // The image is still modified, but with the setting at 0 the save question is skipped and one
  // Enter answers the exit question.
  t.s.config.AskSaveChange = 0;
  t.s.state.QuitRequested = true;
  t.keys.Type({Enter});
  ExitDialogue(t.s);
  EXPECT_TRUE(t.s.state.QuitRequested);
  EXPECT_TRUE(t.keys.Empty());
}

TEST(Dispatch, ModeAndSetKeys) {
  ScriptedSession t;
  EditorState& e = t.s.state;
  DispatchKey(t.s, Alt('M'));
  EXPECT_TRUE(e.LineDrawMode);
  DispatchKey(t.s, Alt('-'));
  EXPECT_TRUE(e.ColorDrawMode);
  DispatchKey(t.s, key::Insert);
  EXPECT_TRUE(e.InsertMode);
  DispatchKey(t.s, key::AltF(3));
  EXPECT_EQ(e.CharSet, 3);
  DispatchKey(t.s, key::CtrlF(5));
  EXPECT_EQ(e.CharSet, 15);
  DispatchKey(t.s, key::AltF(10));
  EXPECT_EQ(e.CharSet, 10);
  DispatchKey(t.s, Alt('X'));
  EXPECT_TRUE(e.QuitRequested);
}

// Alt-digits choose sets 1..10; Alt-, and Alt-. step through 1..15 and wrap round; the
// Screen menu asks for any set and keeps the current one for an answer outside 1..15.
TEST(Dispatch, CharacterSetKeysAndMenuEntry) {
  ScriptedSession t;
  // A reference, so each check below sees the current set. The steps build on one another: 10 goes
  // to 11, then 15 wraps to 1 and back to 15.
  int& set = t.s.state.CharSet;
  const std::pair<KeyCode, int> steps[] = {
      {Alt('2'), 2}, {Alt('0'), 10}, {Alt('.'), 11}, {key::CtrlF(5), 15},
      {Alt('.'), 1}, {Alt(','), 15}, {Alt(','), 14}, {Alt('9'), 9},
  };
  for (const auto& [key, expected] : steps) {
    DispatchKey(t.s, key);
    EXPECT_EQ(set, expected) << std::hex << key;
  }
  const std::pair<const char*, int> answers[] = {
      {"12\r", 12}, {"16\r", 12}, {"0\r", 12}, {"4\r", 4}};
  for (const auto& [answer, expected] : answers) {
    // Esc opens the menus, which take the rest of their keys from the script. Answers 16 and 0
    // leave the 12 chosen before them in place.
    t.keys.Type({Alt('S'), Char('h')});
    t.keys.Type(Text(answer));
    DispatchKey(t.s, Esc);
    EXPECT_EQ(set, expected) << answer;
    EXPECT_TRUE(t.keys.Empty()) << answer;
  }
}

TEST(Dispatch, ColourDrawPaintsTheCellLandedOnEvenAtTheEdge) {
  ScriptedSession t;
  EditorState& e = t.s.state;
  e.ColorDrawMode = true;
  e.CurrentAttr = 0x4E;
  // A nonzero value, so that the check for 0 below can tell that painting asked for a redraw. Top
  // lines start at 1, so 0 matches no drawn view.
  e.DrawnTop = 1;
  DispatchKey(t.s, Left);  // cannot move from column 1
  EXPECT_EQ(t.s.image.At(1, 1), (Cell{' ', 0x4E}));
  DispatchKey(t.s, Right);
  EXPECT_EQ(t.s.image.At(2, 1).Attr, 0x4E);
  EXPECT_TRUE(e.Modified);
  EXPECT_EQ(e.DrawnTop, 0);
  DispatchKey(t.s, Home);  // jumps do not paint
  EXPECT_EQ(e.CursorX, 1);
  EXPECT_EQ(t.s.image.At(3, 1).Attr, t.s.BlankAttr());
}

TEST(Dispatch, JumpKeys) {
  ScriptedSession t;
  EditorState& e = t.s.state;
  // With 200 rows and 23 visible, the last view starts at 200 - 23 + 1 = 178. PgUp then goes 23
  // rows up to 177, which becomes the top line, so the cursor is on screen row 1.
  DispatchKey(t.s, key::CtrlPgDn);
  EXPECT_EQ(e.CursorY, 200);
  EXPECT_EQ(e.TopLine, 178);
  EXPECT_EQ(e.ScreenRow, 23);
  DispatchKey(t.s, PgUp);
  EXPECT_EQ(e.CursorY, 177);
  EXPECT_EQ(e.TopLine, 177);
  EXPECT_EQ(e.ScreenRow, 1);
  DispatchKey(t.s, End);
  EXPECT_EQ(e.CursorX, 80);
  DispatchKey(t.s, key::CtrlPgUp);
  EXPECT_EQ(e.CursorY, 1);
  EXPECT_EQ(e.TopLine, 1);
  EXPECT_EQ(e.CursorX, 80);
}

TEST(MainLoop, RedrawsTheViewWhenTopLineChanges) {
  ScriptedSession t;
  t.keys.Type({key::CtrlPgDn, Alt('X'), Enter});
  t.s.config.DefaultAttr = 0x17;
  RunEditor(t.s);
  // After the loop the farewell cleared the screen; what matters is that it ran.
  EXPECT_EQ(t.s.state.TopLine, 178);
  EXPECT_EQ(t.s.state.DrawnTop, 178);
}

// A typed key redraws only the row it changed; a change of the whole image redraws the view.
TEST(MainLoop, AChangedRowIsAllThatIsDrawnAgain) {
  for (const bool whole : {false, true}) {
    ScriptedSession t;
    t.keys.Type(Char('a'));
    MainLoopPass(t.s);              // draws the view, then types the "a" on row 1
    t.console.At(1, 5).Char = 'Z';  // a mark on the screen the view would draw over
    t.s.image.At(1, 5).Char = 'q';
    if (whole) WholeImageChanged(t.s);
    EXPECT_THROW(MainLoopPass(t.s), ScriptExhausted);
    EXPECT_EQ(t.console.At(1, 1).Char, 'a');
    EXPECT_EQ(t.console.At(1, 5).Char, whole ? 'q' : 'Z') << whole;
  }
}

// The screen takes the image's iCE colours before each key; a terminal that shows bright
// backgrounds dark says so on row 24 when they come on.
TEST(MainLoop, ShowsTheImagesIceColoursAndSaysWhenTheyShowDark) {
  const std::string kDark = "This terminal shows iCE backgrounds 8-15 dark.";
  struct Case {
    bool ice, showsBright;
    std::string row24;
  };
  const Case cases[] = {{false, false, ""}, {true, true, ""}, {true, false, kDark}};
  for (const Case& c : cases) {
    ScriptedSession t;
    // This is what the terminal can show; brightBackgrounds, checked below, is what the loop has
    // switched on. The message needs iCE colours on and a terminal that cannot show them bright.
    t.display.showsBrightBackgrounds = c.showsBright;
    t.s.image.SetIce(c.ice);
    // The pass updates the screen before it asks for a key, so everything it drew is in place when
    // the empty script throws.
    EXPECT_THROW(MainLoopPass(t.s), ScriptExhausted);
    EXPECT_EQ(t.display.brightBackgrounds, c.ice);
    EXPECT_EQ(t.RowTrimmed(24), c.row24);
    // Once: the next pass leaves row 24 to the file name.
    t.keys.Type({Right});
    MainLoopPass(t.s);
    EXPECT_THROW(MainLoopPass(t.s), ScriptExhausted);
    EXPECT_EQ(t.RowTrimmed(24), "Current File : None");
  }
}

// A palette of the image's own goes to the screen; a terminal of 16 or 8 colours says once
// that it shows its own. A 512-character font is noted once after its load.
TEST(MainLoop, ShowsTheImagesPaletteAndNotesWhatTheTerminalCannotShow) {
  const std::string kOwn = "This terminal shows its own 16 colours, not the picture's palette.";
  ImagePalette palette;
  palette.Colours[1] = {63, 0, 32};
  for (const bool shows : {true, false}) {
    ScriptedSession t;
    t.display.showsPalette = shows;
    t.s.image.SetPalette(palette);
    EXPECT_THROW(MainLoopPass(t.s), ScriptExhausted);
    ASSERT_TRUE(t.display.palette);
    EXPECT_EQ((*t.display.palette)[1], 0xFF0082u);
    EXPECT_EQ((*t.display.palette)[2], 0u);
    EXPECT_EQ(t.RowTrimmed(24), shows ? "" : kOwn);
    t.keys.Type({Right});
    MainLoopPass(t.s);
    EXPECT_THROW(MainLoopPass(t.s), ScriptExhausted);
    EXPECT_EQ(t.RowTrimmed(24), "Current File : None");
    t.s.image.SetPalette(std::nullopt);
    EXPECT_THROW(MainLoopPass(t.s), ScriptExhausted);
    EXPECT_FALSE(t.display.palette);
  }

  ScriptedSession t;
  t.s.image.SetFont(ImageFont{16, 512, std::vector<uint8_t>(512 * 16)});
  t.s.image.At(1, 1) = Cell{'A', 0x1C};
  t.s.state.WideFontUnnoted = true;
  t.s.state.CurrentAttr = 0x0C;
  EXPECT_THROW(MainLoopPass(t.s), ScriptExhausted);
  EXPECT_EQ(t.RowTrimmed(24), "512-character font: the terminal shows the first 256.");
  EXPECT_EQ(t.s.console.At(1, 1).Attr, 0x14);  // the second half's glyph shown dark
  EXPECT_NE(t.RowTrimmed(25).find("Font2"), std::string::npos);
  t.keys.Type({Right});
  MainLoopPass(t.s);
  t.s.state.CurrentAttr = 0x04;
  EXPECT_THROW(MainLoopPass(t.s), ScriptExhausted);
  EXPECT_EQ(t.RowTrimmed(24), "Current File : None");
  EXPECT_NE(t.RowTrimmed(25).find("Color"), std::string::npos);
}

}  // namespace
}  // namespace vantorel::testing
