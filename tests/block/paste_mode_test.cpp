#include "block/paste_mode.h"

#include "block/block_fixture.h"

namespace vantorel::testing {
namespace {

TEST(PasteMode, WhichCellsAreWritten) {
  struct Case {
    PasteMode mode;
    Cell block, picture;
    bool pastes;
  };
  const Cell text{'a', 0x1E}, space{' ', 0x07}, nul{0, 0x0F}, blueSpace{' ', 0x17},
      blinkSpace{' ', 0x87};
  using M = PasteMode;
  const Case cases[] = {
      {M::Opaque, space, text, true},
      {M::Opaque, text, text, true},
      {M::Transparent, space, text, false},
      {M::Transparent, nul, text, false},
      {M::Transparent, blueSpace, text, true},  // a space on blue is no blank
      {M::Transparent, blinkSpace, text, true},
      {M::Transparent, text, space, true},
      {M::Under, text, space, true},
      {M::Under, text, nul, true},
      {M::Under, text, blueSpace, false},
      {M::Under, space, text, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Pastes(c.mode, c.block, c.picture), c.pastes)
        << static_cast<int>(c.mode) << " " << int{c.block.Char} << "/" << int{c.block.Attr}
        << " over " << int{c.picture.Char} << "/" << int{c.picture.Attr};
  }
}

using PasteBlock = BlockTest;

// A block "a b" copied from row 1 over "xyz" on row 2 in each mode.
TEST_F(PasteBlock, CopyInEachMode) {
  struct Case {
    KeyCode answer;
    const char* row2;
  };
  const Case cases[] = {
      {Enter, "a b"},
      {Char('o'), "a b"},
      {Char('T'), "ayb"},
  };
  for (const Case& c : cases) {
    Put(1, 1, "a b");
    Put(1, 2, "xyz");
    Mark(1, 1, 3, 1);
    t.keys.Type({Char('c'), c.answer, Down, Enter});
    Run();
    EXPECT_EQ(Text(2, 1, 3), c.row2);
  }
  // Under: the block shows only where the picture is blank.
  Put(1, 1, "abc");
  Put(1, 2, "x z");
  Mark(1, 1, 3, 1);
  t.keys.Type({Char('c'), Char('u'), Down, Enter});
  Run();
  EXPECT_EQ(Text(2, 1, 3), "xbz");
}

TEST_F(PasteBlock, ThePromptAndEscThere) {
  Put(1, 1, "ab");
  Mark(1, 1, 2, 1);
  t.keys.Type(Char('m'));
  RunUntilWaiting();
  EXPECT_EQ(t.RowTrimmed(24), "Paste O)paque T)ransparent U)nder (Enter for Opaque)");
  Mark(1, 1, 2, 1);
  t.keys.Type({Char('m'), Esc});
  Run();
  EXPECT_EQ(Text(1, 1, 2), "ab");  // not moved, not blanked
  EXPECT_FALSE(t.s.state.Modified);
}

TEST_F(PasteBlock, MoveTransparentLeavesItsBlankPlaceAndShowsThePictureThrough) {
  Put(1, 1, "a b");
  Put(1, 2, "xyz");
  Mark(1, 1, 3, 1);
  t.keys.Type({Char('m'), Char('t'), Down, Enter});
  Run();
  EXPECT_EQ(Text(1, 1, 3), "   ");
  EXPECT_EQ(Text(2, 1, 3), "ayb");
}

TEST_F(PasteBlock, MirrorModeMirrorsWhatThePasteWrites) {
  t.s.state.MirrorMode = true;
  Put(1, 1, "( b");
  Put(1, 2, "xyz");
  Mark(1, 1, 3, 1);
  t.keys.Type({Char('c'), Char('t'), Down, Enter});
  Run();
  EXPECT_EQ(Text(2, 1, 3), "(yb");
  EXPECT_EQ(Text(2, 78, 80), "b )");  // the skipped middle is no write
}

}  // namespace
}  // namespace vantorel::testing
