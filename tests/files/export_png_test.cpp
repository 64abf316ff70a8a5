#include "files/export_png.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "editor/status_line.h"
#include "support/script.h"

namespace vantorel::testing {
namespace {

namespace fs = std::filesystem;

TEST(ProposedPngName, KeepsTheFolderAndReplacesAFormatsExtension) {
  EXPECT_EQ(ProposedPngName("/art/LOGO.ANS"), "/art/LOGO.png");
  EXPECT_EQ(ProposedPngName("/art/logo.bin"), "/art/logo.png");
  EXPECT_EQ(ProposedPngName("/art/MEMB.CIA"), "/art/MEMB.CIA.png");
  EXPECT_EQ(ProposedPngName(""), "");
}

// Enter takes NAME.png beside the current file; a blank image is no picture.
TEST(ExportPng, WritesThePictureBesideTheCurrentFile) {
  ScriptedSession t;
  ScopedCurrentDirectory here(t.dir.path());
  t.console.GotoXY(1, 24);
  ExportPng(t.s);
  EXPECT_EQ(t.RowTrimmed(24), "Unable to Export: the image is blank");

  fs::create_directory(t.dir.File("art"));
  // One block cell is enough to make the image no longer blank.
  t.s.image.At(1, 1) = Cell{0xDB, 0x0C};
  t.s.state.CurrentFileName = t.dir.File("art/LOGO.ANS");
  t.keys.Type(Enter);
  ExportPng(t.s);
  // These eight bytes are the signature that opens a PNG file.
  EXPECT_TRUE(t.dir.Read("art/LOGO.png").starts_with("\x89PNG\r\n\x1a\n"));
  EXPECT_EQ(t.RowTrimmed(24), "LOGO.png exported as a picture.");
  // Exporting a picture is not saving or editing, so the flag must stay as it was.
  EXPECT_FALSE(t.s.state.Modified);
}

TEST(ExportPng, NeverWritesOverTheImagesOwnFile) {
  ScriptedSession t;
  ScopedCurrentDirectory here(t.dir.path());
  t.dir.Write("logo.ans", "art");
  fs::create_directory(t.dir.File("x"));
  t.s.image.At(1, 1) = Cell{0xDB, 0x0C};
  t.s.state.CurrentFileName = t.dir.File("logo.ans");
  t.keys.Type(Text("./x/../logo.ans\r"));
  t.keys.Type(Char('y'));  // exists: Overwrite? Yes
  ExportPng(t.s);
  EXPECT_EQ(t.dir.Read("logo.ans"), "art");
  EXPECT_EQ(t.RowTrimmed(24), "logo.ans is the image's own file.  Not Saved.");
}

// The name question goes on into the status line's row, which then holds nothing else, at
// either window size.
TEST(ExportPng, TheNameQuestionLeavesNothingOfTheStatusLine) {
  for (const ScreenSize size : {ScreenSize{80, 25}, ScreenSize{132, 50}}) {
    ScriptedSession t;
    t.console.Resize(size);
    t.s.image.At(1, 1) = Cell{0xDB, 0x0C};
    t.s.state.CurrentFileName = "/art/" + std::string(60, 'd') + "/logo.ans";
    WriteStatusLine(t.s);
    ASSERT_NE(t.RowTrimmed(size.Rows), "");
    EXPECT_THROW(ExportPng(t.s), ScriptExhausted);
    EXPECT_EQ(t.RowTrimmed(size.Rows - 1), "Enter Filename to save it as (Enter for logo.png)");
    EXPECT_EQ(t.RowTrimmed(size.Rows), ":") << size.Cols;
  }
}

}  // namespace
}  // namespace vantorel::testing
