#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "app/main_loop.h"
#include "app/undo_steps.h"
#include "editor/view_position.h"
#include "support/script.h"

namespace vantorel::testing {
namespace {

struct Place {
  int x, y, top, left;
  bool operator==(const Place&) const = default;
};

Place PlaceOf(const ScriptedSession& t) {
  const EditorState& e = t.s.state;
  return {e.CursorX, e.CursorY, e.TopLine, e.LeftColumn};
}

// One key for the editor and the keys its prompts read.
std::vector<KeyCode> RandomCommand(std::mt19937& random) {
  auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  const KeyCode arrows[] = {Up, Down, Left, Right};
  switch (pick(20)) {
    case 0: return {Enter};
    case 1: return {Backspace};
    case 2: return {key::Delete};
    case 3: return {Alt('I')};
    case 4: return {Alt('Y')};
    case 5: return {key::AltRight};
    case 6: return {key::AltLeft};
    case 7: return {Alt('M')};  // line drawing on or off
    case 8: return {Alt('-')};  // colour drawing on or off
    case 9: return {pick(2) ? key::CtrlUp : key::CtrlRight};
    case 10: return {key::Insert};
    case 11: return {Alt('C'), Char(pick(4) ? 'N' : 'Y')};
    case 12: {
      // Block mode: two corners, then an operation.
      std::vector<KeyCode> keys = {Alt('B'), Space};
      for (int i = pick(4); i > 0; --i) keys.push_back(Right);
      for (int i = pick(3); i > 0; --i) keys.push_back(Down);
      keys.push_back(Space);
      const std::vector<std::vector<KeyCode>> operations = {
          {Char('C'), Enter, Right, Down, Enter},
          {Char('M'), Enter, Down, Enter},
          {Char('F'), Char('A')},
          {Char('F'), Char('C'), Char('#')},
          {Char('T'), Char('R')},
          {Char('D')},
          {Char('E')},
      };
      const auto& op = operations[static_cast<size_t>(pick(static_cast<int>(operations.size())))];
      keys.insert(keys.end(), op.begin(), op.end());
      return keys;
    }
    case 13:
    case 14:
    case 15: return {arrows[pick(4)]};
    default: return {Char(static_cast<char>('a' + pick(26)))};
  }
}

// Random editing on random images; undoing every step gives the first image and the cursor
// of the first change, redoing every step the last image and the cursor of the last change,
// and on the way Modified is true exactly when the image is not the saved one.
TEST(Undo, UndoAndRedoWalkTheWholeHistoryBackAndForth) {
  for (unsigned seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE(seed);
    std::mt19937 random(seed);
    ScriptedSession t;
    for (Cell& cell : t.s.image.Cells())
      cell = Cell{static_cast<uint8_t>('A' + random() % 4), static_cast<uint8_t>(random() % 128)};
    MoveCursorTo(t.s, 1 + static_cast<int>(random() % 80), 1 + static_cast<int>(random() % 30));
    t.s.undo.Reset(t.s.image);
    const ImageBuffer first = t.s.image;
    ImageBuffer saved = first;
    std::optional<Place> firstChange;

    for (int n = 0; n < 60; ++n) {
      const std::vector<KeyCode> keys = RandomCommand(random);
      const Place before = PlaceOf(t);
      const size_t steps = t.s.undo.Steps();
      t.keys.Type(std::vector<KeyCode>(keys.begin() + 1, keys.end()));
      DispatchKey(t.s, keys[0]);
      ASSERT_TRUE(t.keys.Empty());
      if (!firstChange && t.s.undo.Steps() > steps) firstChange = before;
      if (keys[0] == Alt('C') && keys[1] == Char('Y')) saved = t.s.image;  // a new image
    }
    // A last change that no run extends, so that its cursor is the last step's.
    DispatchKey(t.s, key::CtrlEnd);
    t.s.state.LineDrawMode = t.s.state.ColorDrawMode = t.s.state.InsertMode = false;
    const uint8_t other =
        t.s.image.At(t.s.state.CursorX, t.s.state.CursorY).Char == '@' ? '%' : '@';
    DispatchKey(t.s, Char(static_cast<char>(other)));
    if (!firstChange) firstChange = Place{};
    const ImageBuffer last = t.s.image;
    const Place lastPlace = PlaceOf(t);

    size_t undone = 0;
    for (; t.s.undo.CanUndo(); ++undone) {
      DispatchKey(t.s, Ctrl('Z'));
      EXPECT_EQ(t.s.state.Modified, t.s.image != saved) << "undo " << undone;
    }
    EXPECT_EQ(t.s.image, first);
    EXPECT_EQ(PlaceOf(t).x, firstChange->x);
    EXPECT_EQ(PlaceOf(t).y, firstChange->y);
    DispatchKey(t.s, Ctrl('Z'));
    EXPECT_EQ(t.RowTrimmed(24), "Nothing to Undo");

    for (size_t i = 0; i < undone; ++i) {
      DispatchKey(t.s, Ctrl('Y'));
      EXPECT_EQ(t.s.state.Modified, t.s.image != saved) << "redo " << i;
    }
    EXPECT_EQ(t.s.image, last);
    EXPECT_EQ(PlaceOf(t), lastPlace);
    DispatchKey(t.s, Ctrl('Y'));
    EXPECT_EQ(t.RowTrimmed(24), "Nothing to Redo");
  }
}

TEST(Undo, RunsAreOneStepAndModifiedFollowsTheSavedImage) {
  ScriptedSession t;
  ScopedCurrentDirectory cd(t.dir.path());
  t.s.undo.Reset(t.s.image);
  for (char c : std::string("ABC")) DispatchKey(t.s, Char(c));
  DispatchKey(t.s, Right);
  for (char c : std::string("DE")) DispatchKey(t.s, Char(c));  // another key came between
  EXPECT_EQ(t.s.undo.Steps(), 2u);
  DispatchKey(t.s, Ctrl('Z'));
  EXPECT_EQ(t.s.image.At(3, 1).Char, 'C');
  EXPECT_EQ(t.s.image.At(5, 1).Char, ' ');
  EXPECT_EQ(t.s.state.CursorX, 5);  // where DE was typed
  DispatchKey(t.s, Ctrl('Z'));
  EXPECT_EQ(t.s.image.At(1, 1).Char, ' ');
  EXPECT_FALSE(t.s.state.Modified);  // the image as it was loaded
  EXPECT_EQ(t.s.state.CursorX, 1);

  // Ctrl-Y redoes (it no longer types character 25); a save moves the saved image.
  DispatchKey(t.s, Ctrl('Y'));
  t.keys.Type(Char('b'));
  t.keys.Type(Text("ART\r"));
  DispatchKey(t.s, Alt('S'));
  EXPECT_FALSE(t.s.state.Modified);
  DispatchKey(t.s, Ctrl('Y'));
  EXPECT_EQ(t.s.image.At(6, 1).Char, 'E');
  EXPECT_TRUE(t.s.state.Modified);
  DispatchKey(t.s, Ctrl('Z'));
  EXPECT_FALSE(t.s.state.Modified);
  DispatchKey(t.s, Ctrl('Z'));
  EXPECT_TRUE(t.s.state.Modified);
}

TEST(Undo, AltCIsUndoneWithItsFileName) {
  ScriptedSession t;
  t.s.state.CurrentFileName = "ART.ANS";
  DispatchKey(t.s, Char('X'));
  t.keys.Type(Char('Y'));
  DispatchKey(t.s, Alt('C'));
  EXPECT_EQ(t.s.image.At(1, 1).Char, ' ');
  EXPECT_EQ(t.s.state.CurrentFileName, "");
  DispatchKey(t.s, Ctrl('Z'));
  EXPECT_EQ(t.s.image.At(1, 1).Char, 'X');
  EXPECT_EQ(t.s.state.CurrentFileName, "ART.ANS");
  EXPECT_TRUE(t.s.state.Modified);
}

// An XBin picture's palette and font go with the image like its SAUCE record: Alt-C drops
// them and its undo brings them back, a cell's change and its undo keep them.
TEST(Undo, PaletteAndFontGoWithTheImage) {
  ScriptedSession t;
  ImagePalette palette;
  palette.Colours[3] = {1, 2, 3};
  t.s.image.SetPalette(palette);
  t.s.image.SetFont(ImageFont{8, 256, std::vector<uint8_t>(256 * 8, 0x18)});
  const ImageBuffer loaded = t.s.image;
  t.s.undo.Reset(t.s.image);
  DispatchKey(t.s, Char('X'));
  DispatchKey(t.s, Ctrl('Z'));
  EXPECT_EQ(t.s.image, loaded);
  t.keys.Type(Char('Y'));
  DispatchKey(t.s, Alt('C'));
  EXPECT_FALSE(t.s.image.Palette());
  EXPECT_FALSE(t.s.image.Font());
  DispatchKey(t.s, Ctrl('Z'));
  EXPECT_EQ(t.s.image, loaded);
  DispatchKey(t.s, Ctrl('Y'));
  EXPECT_FALSE(t.s.image.Palette());
}

// The page changes no cell: its step holds only the record or the iCE mode.
TEST(Undo, TheSaucePageIsOneStepOfTheRecordOrTheIceMode) {
  struct Case {
    std::vector<KeyCode> keys;  // on the page, before Q
    const char* what;
  };
  const Case cases[] = {
      {{Char('2'), Char('!'), Enter}, "the author"},
      {{Char('4')}, "the iCE mode alone"},
  };
  for (const Case& c : cases) {
    ScriptedSession t;
    SauceRecord old;
    old.Author = "Quill";
    t.s.image.SetSauce(old);
    t.s.undo.Reset(t.s.image);
    t.keys.Type(c.keys);
    t.keys.Type(Char('q'));
    DispatchKey(t.s, Alt('T'));
    EXPECT_EQ(t.s.undo.Steps(), 1u) << c.what;
    EXPECT_TRUE(t.s.state.Modified) << c.what;
    const ImageBuffer changed = t.s.image;
    EXPECT_FALSE(changed.SameFacts(ImageBuffer{})) << c.what;

    DispatchKey(t.s, Ctrl('Z'));
    EXPECT_EQ(t.s.image.Sauce(), old) << c.what;
    EXPECT_FALSE(t.s.image.Ice()) << c.what;
    EXPECT_FALSE(t.s.state.Modified) << c.what;
    DispatchKey(t.s, Ctrl('Y'));
    EXPECT_EQ(t.s.image, changed) << c.what;
    EXPECT_TRUE(t.s.state.Modified) << c.what;
  }
}

TEST(Undo, LeavingTheSaucePageWithEscLeavesNoStep) {
  ScriptedSession t;
  t.s.undo.Reset(t.s.image);
  t.keys.Type({Char('1'), Char('x'), Enter, Char('4'), Esc});
  DispatchKey(t.s, Alt('T'));
  EXPECT_EQ(t.s.undo.Steps(), 0u);
  EXPECT_FALSE(t.s.state.Modified);
}

}  // namespace
}  // namespace vantorel::testing
