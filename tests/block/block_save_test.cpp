// Block Save goes through the real save command.
#include "block/block_fixture.h"

namespace vantorel::testing {
namespace {

using BlockSave = BlockTest;

TEST_F(BlockSave, BlockSaveWritesTheBlockAndKeepsItsReport) {
  // The typed file name has no folder, so it resolves against the current directory.
  ScopedCurrentDirectory cwd(t.dir.path());
  Put(3, 2, "ABCD", 0x1E);
  Put(3, 3, "EFGH", 0x4F);
  Mark(3, 2, 6, 3);
  t.keys.Type({Char('s'), Char('b')});
  t.keys.Type(vantorel::testing::Text("BLK.BIN"));
  t.keys.Type(Enter);
  Run();
  // Cells go out row by row, character before attribute: 4 x 2 cells make 16 bytes. The literal is
  // split because \x1E followed by B would read as one escape.
  EXPECT_EQ(t.dir.Read("BLK.BIN"),
            "A\x1E"
            "B\x1E"
            "C\x1E"
            "D\x1E"
            "E\x4F"
            "F\x4F"
            "G\x4F"
            "H\x4F");
  EXPECT_EQ(t.RowTrimmed(24), "BLK.BIN saved using 2 line<s> and a Block Size of 4");
}

// The picture's own unsaved changes stay unsaved, its name its own.
TEST_F(BlockSave, LeavesTheCurrentFileAndItsChangesAlone) {
  ScopedCurrentDirectory cwd(t.dir.path());
  t.dir.Write("PIC.BIN", "A\x07");
  t.s.state.CurrentFileName = t.dir.File("PIC.BIN");
  Put(3, 2, "ABCD", 0x1E);
  t.s.state.Modified = true;
  Mark(3, 2, 6, 2);
  t.keys.Type({Char('s'), Char('b')});
  t.keys.Type(vantorel::testing::Text("BLK.BIN\r"));
  Run();
  EXPECT_EQ(t.dir.Read("BLK.BIN").size(), 8u);
  EXPECT_EQ(t.s.state.CurrentFileName, t.dir.File("PIC.BIN"));
  EXPECT_TRUE(t.s.state.Modified);

  Mark(3, 2, 6, 2);  // nor can the block go over the picture's file
  t.keys.Type({Char('s'), Char('b')});
  t.keys.Type(vantorel::testing::Text("PIC.BIN\r"));
  t.keys.Type(Char('y'));  // Overwrite? Yes
  Run();
  EXPECT_EQ(t.dir.Read("PIC.BIN"), "A\x07");
  EXPECT_EQ(t.RowTrimmed(24), "PIC.BIN is the image's own file.  Not Saved.");
}

}  // namespace
}  // namespace vantorel::testing
