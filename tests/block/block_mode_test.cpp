#include "block/block_mode.h"

#include "app/main_loop.h"
#include "block/block_fixture.h"

namespace vantorel::testing {
namespace {

// Row 24 shows one of these three texts while block mode waits, which tells a test the stage it
// has reached.
const std::string kFirstPrompt =
    "Use [L]ast Block or Move to Upper-Left corner and press [Space].  [ESC] Aborts";
const std::string kSecondPrompt =
    "Use [L]ast Block or Move to Lower-Right corner and press [Space].  [ESC] Aborts";
const std::string kMenu = "Block Options:  Copy Move Fill Text Delete Erase Save Load [ESC] :";

using BlockMarking = BlockTest;

TEST_F(BlockMarking, PromptsAndCoordinatesFollowTheCursor) {
  PlaceCursor(7, 12, 1);
  RunUntilWaiting();
  EXPECT_EQ(t.RowTrimmed(24), kFirstPrompt);
  EXPECT_EQ(t.Row(25).substr(0, 8), "(7 ,12 )");
  EXPECT_EQ(t.console.Shape(), CursorShape::Thin);
  EXPECT_EQ(t.display.cursorX, 7);
  EXPECT_EQ(t.display.cursorY, 12);

  // The new run begins at the first prompt with the cursor still on (7, 12), so Space sets the
  // corner there and the two moves lead to (8, 13).
  t.keys.Type({Space, Right, Down});
  RunUntilWaiting();
  EXPECT_EQ(t.RowTrimmed(24), kSecondPrompt);
  EXPECT_EQ(t.Row(25).substr(0, 8), "(8 ,13 )");
}

TEST_F(BlockMarking, SpaceTwiceOnOneCellMarksOneByOneAndOpensTheMenu) {
  Mark(5, 3, 5, 3);
  RunUntilWaiting();
  EXPECT_EQ(t.RowTrimmed(24), kMenu);
  EXPECT_EQ(t.s.lastBlock, (BlockRect{5, 3, 5, 3}));
  Highlight h = Highlighted();
  EXPECT_EQ(h.Count, 1);
  EXPECT_EQ(h.Bounds, (BlockRect{5, 3, 5, 3}));

  // The run above stopped at the menu, but this one starts over, so Esc is read at the
  // first-corner prompt.
  t.keys.Type(Esc);
  Run();
  EXPECT_EQ(t.RowTrimmed(24), "");
  EXPECT_EQ(t.s.state.DrawnTop, 0);
  EXPECT_EQ(t.console.Shape(), CursorShape::Hidden);
  EXPECT_FALSE(t.s.state.Modified);
}

// Ten Lefts and five Downs from (20, 10) put the second corner on (10, 15), lower but further
// left. Such a pair is dropped rather than reordered, and the remembered block stays as it was,
// whether empty or set earlier.
TEST_F(BlockMarking, SecondCornerLeftOfOrAboveTheFirstEndsSilently) {
  const BlockRect earlier{2, 2, 4, 4};
  for (BlockRect last : {BlockRect{}, earlier}) {
    t.s.lastBlock = last;
    PlaceCursor(20, 10, 1);
    t.keys.Type(Space);
    for (int i = 0; i < 10; ++i) t.keys.Type(Left);
    for (int i = 0; i < 5; ++i) t.keys.Type(Down);
    t.keys.Type(Space);
    Run();  // no menu: no further key is read
    EXPECT_EQ(t.s.lastBlock, last);
    EXPECT_EQ(t.RowTrimmed(24), "");
    EXPECT_EQ(t.s.state.CursorX, 10);
    EXPECT_EQ(t.s.state.CursorY, 15);
  }
}

TEST_F(BlockMarking, EscLeavesEverythingButTheCursor) {
  FillPattern(30);
  const ImageBuffer before = t.s.image;
  t.keys.Type({Space, Right, Down, Esc});
  Run();
  EXPECT_EQ(t.s.image, before);
  // An empty rectangle means that no block has been remembered; Esc before the second corner must
  // leave it so.
  EXPECT_EQ(t.s.lastBlock, BlockRect{});
  EXPECT_EQ(t.RowTrimmed(24), "");
  EXPECT_EQ(t.s.state.DrawnTop, 0);
  EXPECT_EQ(t.s.state.CursorX, 2);
}

TEST_F(BlockMarking, LastBlockBeforeAnyIsIgnored) {
  t.keys.Type({Char('L'), Char('l')});
  RunUntilWaiting();
  EXPECT_EQ(t.RowTrimmed(24), kFirstPrompt);
  EXPECT_EQ(Highlighted().Count, 0);
  EXPECT_EQ(t.s.state.CursorX, 1);
}

TEST_F(BlockMarking, LastBlockIsRememberedAfterEscAtTheMenu) {
  Mark(5, 3, 40, 12);
  t.keys.Type(Esc);
  Run();
  EXPECT_EQ(t.s.lastBlock, (BlockRect{5, 3, 40, 12}));

  // The cursor and view start far from the block, so the values below can only come from the jump
  // to its lower-right corner. The view's top becomes the block's top row 3, which puts row 12 on
  // screen row 12 - 3 + 1 = 10.
  PlaceCursor(70, 150, 140);
  t.keys.Type(Char('l'));
  RunUntilWaiting();
  EXPECT_EQ(t.RowTrimmed(24), kMenu);
  EXPECT_EQ(t.s.state.CursorX, 40);
  EXPECT_EQ(t.s.state.CursorY, 12);
  EXPECT_EQ(t.s.state.ScreenCol, 40);
  EXPECT_EQ(t.s.state.TopLine, 3);
  EXPECT_EQ(t.s.state.ScreenRow, 10);
  EXPECT_EQ(t.Row(25).substr(0, 8), "(40,12 )");
  Highlight h = Highlighted();
  EXPECT_EQ(h.Count, 36 * 10);
  EXPECT_EQ(h.Bounds, (BlockRect{5, 3, 40, 12}));
}

TEST_F(BlockMarking, TallLastBlockShowsItsBottomPart) {
  t.s.lastBlock = BlockRect{1, 1, 10, 60};
  PlaceCursor(1, 110, 100);
  t.keys.Type(Char('L'));
  RunUntilWaiting();
  // Only 23 of the 60 rows fit. The cursor goes to the bottom row, so the view starts at 60 - 23 +
  // 1 = 38 and the highlight covers rows 38 to 60.
  EXPECT_EQ(t.s.state.TopLine, 38);
  EXPECT_EQ(t.s.state.ScreenRow, 23);
  EXPECT_EQ(t.s.state.CursorY, 60);
  Highlight h = Highlighted();
  EXPECT_EQ(h.Count, 10 * 23);
  EXPECT_EQ(h.Bounds, (BlockRect{1, 38, 10, 60}));
}

// The corner set at (30, 20) is discarded, and the remembered block opens the menu straight from
// the second prompt.
TEST_F(BlockMarking, LastBlockReplacesAFirstCorner) {
  t.s.lastBlock = BlockRect{3, 4, 6, 8};
  PlaceCursor(30, 20, 1);
  t.keys.Type({Space, Down, Char('L')});
  RunUntilWaiting();
  EXPECT_EQ(t.RowTrimmed(24), kMenu);
  EXPECT_EQ(Highlighted().Bounds, (BlockRect{3, 4, 6, 8}));
  EXPECT_EQ(t.s.state.CursorX, 6);
  EXPECT_EQ(t.s.state.CursorY, 8);
}

TEST_F(BlockMarking, HighlightFollowsTheCursorAndVanishesLeftOfTheCorner) {
  FillPattern(40);
  PlaceCursor(10, 10, 1);
  t.keys.Type(Space);
  RunUntilWaiting();
  EXPECT_EQ(Highlighted().Bounds, (BlockRect{10, 10, 10, 10}));

  // Space comes first because every run has to set its corner anew. Five Rights and two Downs then
  // reach (15, 12), a rectangle of 6 x 3 cells.
  const std::vector<KeyCode> toCorner = {Space, Right, Right, Right, Right, Right, Down, Down};
  PlaceCursor(10, 10, 1);
  t.keys.Type(toCorner);
  RunUntilWaiting();
  Highlight h = Highlighted();
  EXPECT_EQ(h.Count, 6 * 3);
  EXPECT_EQ(h.Bounds, (BlockRect{10, 10, 15, 12}));
  EXPECT_EQ(t.console.At(10, 10).Attr, Swapped(t.s.image.At(10, 10).Attr));

  PlaceCursor(10, 10, 1);
  t.keys.Type(toCorner);
  // Six Lefts go from column 15 to 9, one past the corner's column 10. No cell stays highlighted,
  // although the cursor is still below the corner's row.
  t.keys.Type({Left, Left, Left, Left, Left, Left});
  RunUntilWaiting();
  EXPECT_EQ(t.s.state.CursorX, 9);
  EXPECT_EQ(Highlighted().Count, 0);
}

TEST_F(BlockMarking, HighlightScrollsWithTheView) {
  FillPattern(60);
  PlaceCursor(1, 20, 1);
  t.keys.Type({Space, Right});
  for (int i = 0; i < 5; ++i) t.keys.Type(Down);  // three steps scroll the view
  RunUntilWaiting();
  // With the cursor on row 25 at the bottom of 23 view rows, the top line is 25 - 23 + 1 = 3.
  EXPECT_EQ(t.s.state.TopLine, 3);
  EXPECT_EQ(t.s.state.ScreenRow, 23);
  Highlight h = Highlighted();
  EXPECT_EQ(h.Count, 2 * 6);
  EXPECT_EQ(h.Bounds, (BlockRect{1, 20, 2, 25}));
  // The screen shows the scrolled image, not a stale copy.
  EXPECT_EQ(t.console.At(5, 1).Attr, t.s.image.At(5, 3).Attr);
}

TEST_F(BlockMarking, JumpKeysStopAtTheImageEdges) {
  PlaceCursor(1, 190, 178);
  // PgDn from row 190 stops at the last row, 200, and the second End has nowhere left to go. The
  // view already shows rows 178 to 200, so it must not scroll; F1 has no effect.
  t.keys.Type({Home, PgDn, End, End, key::F(1)});
  RunUntilWaiting();
  EXPECT_EQ(t.s.state.CursorX, 80);
  EXPECT_EQ(t.s.state.CursorY, 200);
  EXPECT_EQ(t.s.state.TopLine, 178);
  EXPECT_EQ(t.s.state.ScreenCol, 80);
  EXPECT_EQ(t.Row(25).substr(0, 8), "(80,200)");
}

TEST_F(BlockMarking, MenuTakesLowerCaseAndIgnoresExtendedKeys) {
  Put(3, 3, "AB");
  Mark(3, 3, 4, 3);
  t.keys.Type({Up, Char('q'), Char('e')});
  Run();
  EXPECT_EQ(Text(3, 1, 6), "      ");
  EXPECT_TRUE(t.s.state.Modified);
}

TEST_F(BlockMarking, NotEnoughMemoryRefusesToStart) {
  // An image of 80 x 200 cells, each a character and an attribute byte, takes 32000 bytes, one
  // more than this limit.
  t.memory.SetTestLimit(31999);
  BlockCommand(t.s);
  EXPECT_EQ(t.RowTrimmed(24), "Not Enough Memory to Do 'Blocking', Aborting.");
  EXPECT_EQ(t.console.At(1, 24).Attr, 0x0E);
}

TEST_F(BlockMarking, AltBInTheMainLoopAndTheRedrawAfterwards) {
  Put(1, 1, "HELLO", 0x1E);
  t.keys.Type(
      {Alt('B'), Space, Right, Right, Right, Right, Space, Char('m'), Enter, Right, Right, Enter});
  MainLoopPass(t.s);
  EXPECT_TRUE(t.keys.Empty());
  EXPECT_EQ(Text(1, 1, 8), "  HELLO ");
  EXPECT_TRUE(t.s.state.Modified);
  EXPECT_EQ(t.s.state.DrawnTop, 0);

  t.keys.Type(Left);
  MainLoopPass(t.s);
  EXPECT_EQ(t.RowTrimmed(1), "  HELLO");
  EXPECT_EQ(Highlighted().Count, 0);
}

}  // namespace
}  // namespace vantorel::testing
