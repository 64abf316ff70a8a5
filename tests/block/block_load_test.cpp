// Block Load goes through the real load command's dialogue, the file's name typed into the
// file picker.
#include "block/block_fixture.h"
#include "codecs/sauce_bytes.h"
#include "files/load_image.h"

namespace vantorel::testing {
namespace {

// The tests reach Load through the remembered block instead of marking keys, and those that paste
// compare the result with the same file loaded in a second session.
class BlockLoadTest : public BlockTest {
 protected:
  // A member of the derived class is destroyed before the base's t, so this object is gone before
  // the directory it was given.
  ScopedCurrentDirectory here{t.dir.path()};
  // A pipe-format file of 40 rows of 60 letters, each row and column shifted by one.
  std::string WriteArt() {
    std::string text;
    for (int r = 1; r <= 40; ++r) {
      // Row 1, column 1 holds 'a' + 2, a 'c', and its right and lower neighbours a 'd', so a paste
      // shifted by one row or by one column gives other letters.
      for (int c = 1; c <= 60; ++c) text += static_cast<char>('a' + (r + c) % 26);
      text += "\r\n";
    }
    t.dir.Write("ART.ASC", text);
    return t.dir.File("ART.ASC");
  }
  // The image the load command makes of a file.
  static ImageBuffer Loaded(const std::string& path) {
    // A session of its own keeps the expected image apart from t, whose image, file name and keys
    // stay as the test set them.
    ScriptedSession other;
    LoadImageFile(other.s, path);
    EXPECT_EQ(other.s.state.CurrentFileName, path);
    return other.s.image;
  }
  // The first key takes the remembered block, which opens the menu without any marking; the second
  // chooses Load there. Nothing answers the file name question, so a test using this form alone
  // expects none.
  void StartWithLastBlock(const BlockRect& block) {
    t.s.lastBlock = block;
    t.keys.Type({Char('L'), Char('l')});
  }
  void StartWithLastBlock(const BlockRect& block, const std::string& path) {
    StartWithLastBlock(block);
    // The qualifier is needed because the fixture's own Text, which reads image rows, hides the
    // namespace function that turns a string into keys.
    t.keys.Type(testing::Text(path + "\r"));
  }
};

TEST_F(BlockLoadTest, SelectionOfATallBlockIsAtMost23RowsAndPastesIntoTheBlock) {
  const std::string path = WriteArt();
  const ImageBuffer loaded = Loaded(path);
  FillPattern(50);
  const ImageBuffer before = t.s.image;
  t.s.state.CurrentFileName = "/art/EDIT.ASC";
  const BlockRect block{5, 10, 24, 39};  // 20 x 30

  StartWithLastBlock(block, path);
  RunUntilWaiting();
  EXPECT_EQ(t.RowTrimmed(24), "Use Arrow Keys to select which area you want loaded [ENTER] [ESC]");
  EXPECT_EQ(t.RowTrimmed(25), "(1 ,1  )");
  EXPECT_EQ(t.s.state.TopLine, 1);
  EXPECT_EQ(t.s.image, before);  // until Enter pastes
  Highlight h = Highlighted(loaded);
  EXPECT_EQ(h.Count, 20 * 23);
  EXPECT_EQ(h.Bounds, (BlockRect{1, 1, 20, 23}));

  StartWithLastBlock(block, path);
  t.keys.Type({Down, Down, Right, Enter, Enter});  // the second: paste opaque
  Run();
  for (int y = 1; y <= 50; ++y) {
    for (int x = 1; x <= 80; ++x) {
      const bool pasted = x >= 5 && x <= 24 && y >= 10 && y <= 32;
      const Cell expected = pasted ? loaded.At(x - 3, y - 7) : before.At(x, y);
      ASSERT_EQ(t.s.image.At(x, y), expected) << x << "," << y;
    }
  }
  EXPECT_TRUE(t.s.state.Modified);
  EXPECT_EQ(t.s.state.CurrentFileName, "/art/EDIT.ASC");
  EXPECT_EQ(t.s.state.CursorX, 5);
  EXPECT_EQ(t.s.state.CursorY, 10);
  EXPECT_EQ(t.s.state.ScreenCol, 5);
  EXPECT_EQ(t.s.state.TopLine, 10);
  EXPECT_EQ(t.s.state.ScreenRow, 1);
  EXPECT_EQ(t.RowTrimmed(24), "");
}

TEST_F(BlockLoadTest, EscInTheSelectionLeavesImageNameAndModified) {
  const std::string path = WriteArt();
  FillPattern(20);
  const ImageBuffer before = t.s.image;
  t.s.state.CurrentFileName = "/art/EDIT.ASC";
  // Set beforehand so that the test notices a cancelled load that clears the flag; the missing
  // file test starts with it false and covers the opposite change.
  t.s.state.Modified = true;
  StartWithLastBlock(BlockRect{3, 4, 12, 8}, path);
  t.keys.Type({Down, Right, Esc});
  Run();
  EXPECT_EQ(t.s.image, before);
  EXPECT_TRUE(t.s.state.Modified);
  EXPECT_EQ(t.s.state.CurrentFileName, "/art/EDIT.ASC");
  EXPECT_EQ(t.s.state.CursorX, 3);
  EXPECT_EQ(t.s.state.CursorY, 4);
}

TEST_F(BlockLoadTest, AMissingFileChangesNothingAndLeavesRow24Clear) {
  FillPattern(20);
  const ImageBuffer before = t.s.image;
  t.s.state.CurrentFileName = "/art/EDIT.ASC";
  StartWithLastBlock(BlockRect{3, 4, 12, 8}, t.dir.File("NONE.ASC"));
  Run();
  EXPECT_EQ(t.s.image, before);
  EXPECT_FALSE(t.s.state.Modified);
  EXPECT_EQ(t.s.state.CurrentFileName, "/art/EDIT.ASC");
  EXPECT_EQ(t.RowTrimmed(24), "");
}

TEST_F(BlockLoadTest, NotEnoughMemoryForASecondImage) {
  FillPattern(20);
  const ImageBuffer before = t.s.image;
  t.memory.SetTestLimit(40000);                // room for the block snapshot only
  // Run would fail with an exhausted script if a name were asked for, so its normal return shows
  // that the refusal comes before the dialogue.
  StartWithLastBlock(BlockRect{3, 4, 12, 8});  // no name is asked for
  Run();
  EXPECT_EQ(t.s.image, before);
  EXPECT_EQ(t.RowTrimmed(24), "Not Enough Memory to Use 'Block-Load' Feature, Aborting.");
}

// The selection moves over the whole of a loaded image larger than the edited one.
TEST_F(BlockLoadTest, TheSelectionReachesEveryCornerOfALargerFile) {
  std::string text;
  for (int r = 1; r <= 300; ++r) {
    for (int c = 1; c <= 160; ++c) text += static_cast<char>('A' + (r + c) % 26);
    text += "\r\n";
  }
  t.dir.Write("WIDE.ASC", text + SauceBytes(1, 0, 160));
  const ImageBuffer loaded = Loaded(t.dir.File("WIDE.ASC"));
  ASSERT_EQ(loaded.Width(), 160);
  ASSERT_EQ(loaded.Height(), 300);
  FillPattern(20);
  const ImageBuffer before = t.s.image;
  StartWithLastBlock(BlockRect{3, 4, 12, 8}, t.dir.File("WIDE.ASC"));
  t.keys.Type(End);
  for (int i = 0; i < 13; ++i) t.keys.Type(PgDn);  // stops with the selection's last row on 300
  t.keys.Type({Enter, Enter});
  Run();
  for (int y = 1; y <= 200; ++y)
    for (int x = 1; x <= 80; ++x) {
      const bool pasted = x >= 3 && x <= 12 && y >= 4 && y <= 8;
      const Cell expected = pasted ? loaded.At(x + 148, y + 292) : before.At(x, y);
      ASSERT_EQ(t.s.image.At(x, y), expected) << x << "," << y;
    }
  EXPECT_EQ(t.s.image.Width(), 80);
  EXPECT_EQ(t.s.image.Height(), 200);
  EXPECT_EQ(t.s.state.CursorX, 3);
  EXPECT_EQ(t.s.state.LeftColumn, 1);
}

// A block wider than the loaded image takes as many columns as the file has.
TEST_F(BlockLoadTest, ABlockWiderThanTheFileTakesItsWidth) {
  const std::string path = WriteArt();
  const ImageBuffer loaded = Loaded(path);
  t.s.image = ImageBuffer(160, 200, Cell{'.', 0x07});
  const ImageBuffer before = t.s.image;
  StartWithLastBlock(BlockRect{41, 1, 140, 3}, path);
  t.keys.Type({Enter, Enter});
  Run();
  for (int y = 1; y <= 4; ++y)
    for (int x = 1; x <= 160; ++x) {
      const bool pasted = x >= 41 && x <= 120 && y <= 3;
      const Cell expected = pasted ? loaded.At(x - 40, y) : before.At(x, y);
      ASSERT_EQ(t.s.image.At(x, y), expected) << x << "," << y;
    }
}

// The paste asked after the selection: transparent keeps the picture under the file's blank
// cells, Esc pastes nothing.
TEST_F(BlockLoadTest, TheSelectionPastesInTheChosenMode) {
  t.dir.Write("GAP.ASC", "a b\r\n");
  const std::string path = t.dir.File("GAP.ASC");
  Put(1, 1, "xyz");
  StartWithLastBlock(BlockRect{1, 1, 3, 1}, path);
  t.keys.Type(Enter);
  RunUntilWaiting();
  EXPECT_EQ(t.RowTrimmed(24), "Paste O)paque T)ransparent U)nder (Enter for Opaque)");
  StartWithLastBlock(BlockRect{1, 1, 3, 1}, path);
  t.keys.Type({Enter, Esc});
  Run();
  EXPECT_EQ(Text(1, 1, 3), "xyz");
  StartWithLastBlock(BlockRect{1, 1, 3, 1}, path);
  t.keys.Type({Enter, Char('t')});
  Run();
  EXPECT_EQ(Text(1, 1, 3), "ayb");
}

}  // namespace
}  // namespace vantorel::testing
