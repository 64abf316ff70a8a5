#include "files/read_image.h"

#include <gtest/gtest.h>

#include "support/script.h"

namespace vantorel::testing {
namespace {

TEST(ReadImageFile, YieldsTheImageAndLeavesTheSessionAsItWas) {
  ScriptedSession t;
  t.s.config.DefaultAttr = 0x1E;
  t.s.image.At(1, 1) = Cell{'E', 0x0F};
  t.s.state.CurrentFileName = "/art/EDIT.ANS";
  t.s.state.Modified = true;
  const ImageBuffer edited = t.s.image;
  t.dir.Write("LOGO.ASC", "|12X");

  const ReadImageResult result = ReadImageFile(t.s, t.dir.File("LOGO.ASC"));  // asks nothing
  ASSERT_TRUE(result.loaded);
  EXPECT_EQ(result.loaded->image.At(1, 1), (Cell{'X', 0x1C}));  // on the blank's background
  EXPECT_EQ(result.loaded->image.At(2, 1), t.s.BlankCell());
  EXPECT_EQ(t.s.image, edited);
  EXPECT_EQ(t.s.state.CurrentFileName, "/art/EDIT.ANS");
  EXPECT_TRUE(t.s.state.Modified);
  EXPECT_EQ(t.RowTrimmed(24), "");
}

// The load command's tests show the messages; a file gone since it was chosen is one more.
TEST(ReadImageFile, AFileThatCannotBeReadSaysWhy) {
  ScriptedSession t;
  const ReadImageResult gone = ReadImageFile(t.s, t.dir.File("GONE.ASC"));
  EXPECT_FALSE(gone.loaded);
  EXPECT_EQ(gone.failure, "|14Unable to Read from File.  It May Be Damaged or Being Used.");
}

}  // namespace
}  // namespace vantorel::testing
