#include "files/view_file.h"

#include <gtest/gtest.h>

#include "codecs/sauce_bytes.h"
#include "support/script.h"

namespace vantorel::testing {
namespace {

// A session editing an unsaved image scrolled to row 50, with VIEW.ASC to look at.
struct ViewSession : ScriptedSession {
  ScopedCurrentDirectory here{dir.path()};
  ViewSession() {
    s.image.At(1, 60) = Cell{'E', 0x1E};
    s.state.TopLine = 50;
    s.state.CurrentFileName = "/art/EDIT.ANS";
    s.state.Modified = true;
    edited = s.image;
    dir.Write("VIEW.ASC", "V1\r\nV2\r\n");
  }
  void ExpectEditedImageBack() const {
    EXPECT_EQ(s.image, edited);
    EXPECT_EQ(s.state.TopLine, 50);
    EXPECT_EQ(s.state.CurrentFileName, "/art/EDIT.ANS");
    EXPECT_TRUE(s.state.Modified);
    EXPECT_EQ(s.state.DrawnTop, 0);
    EXPECT_EQ(RowTrimmed(24), "");
    EXPECT_EQ(RowTrimmed(25), "");
  }
  ImageBuffer edited;
};

TEST(ViewFile, ShowsTheFileFromItsFirstRowUntilEnter) {
  ViewSession t;
  t.keys.Type(Text("VIEW.ASC\r"));
  EXPECT_THROW(ViewFile(t.s), ScriptExhausted);  // waiting with the file on screen
  EXPECT_EQ(t.RowTrimmed(24), "Hit Enter to Continue");
  EXPECT_EQ(t.console.At(1, 24).Attr & 0x0F, 0x0E);
  EXPECT_EQ(t.RowTrimmed(1), "V1");
  EXPECT_EQ(t.RowTrimmed(2), "V2");
  // Shown beside the edited image, which stays as it is, scrolled to row 50.
  EXPECT_EQ(t.s.image, t.edited);
  EXPECT_EQ(t.s.state.TopLine, 50);
  EXPECT_EQ(t.s.state.CurrentFileName, "/art/EDIT.ANS");
}

TEST(ViewFile, OnlyEnterEndsItAndTheEditedImageComesBack) {
  ViewSession t;
  t.keys.Type(Text("VIEW.ASC\r"));
  t.keys.Type({Esc, Up, PgDn, Char('x'), Enter});
  ViewFile(t.s);
  EXPECT_TRUE(t.keys.Empty());
  t.ExpectEditedImageBack();
}

TEST(ViewFile, NothingChangesWhenNoFileIsViewed) {
  for (const std::string& typed : {std::string("\x1B"), std::string("NOSUCH\r")}) {
    ViewSession t;
    t.keys.Type(Text(typed));
    ViewFile(t.s);
    t.ExpectEditedImageBack();
  }
}

TEST(ViewFile, NeedsMemoryForTheCopy) {
  ViewSession t;
  t.memory.SetTestLimit(31999);
  ViewFile(t.s);
  EXPECT_EQ(t.RowTrimmed(24), "Not Enough Memory to Use 'View File' Feature, Aborting.");
  EXPECT_EQ(t.s.image, t.edited);
  t.memory.SetTestLimit(32000);
  t.keys.Type(Esc);
  ViewFile(t.s);
  EXPECT_TRUE(t.keys.Empty());
}

TEST(ViewFile, ShowsTheTopLeftOfALargerFile) {
  ViewSession t;
  std::string text;
  for (int r = 1; r <= 300; ++r)
    text += std::string(80, static_cast<char>('a' + r % 26)) + std::string(80, 'Z') + "\r\n";
  t.dir.Write("BIG.ASC", text + SauceBytes(1, 0, 160));
  t.keys.Type(Text("BIG.ASC\r"));
  EXPECT_THROW(ViewFile(t.s), ScriptExhausted);
  for (int y : {1, 23}) EXPECT_EQ(t.Row(y), std::string(80, static_cast<char>('a' + y % 26)));
  EXPECT_EQ(t.s.image, t.edited);
}

}  // namespace
}  // namespace vantorel::testing
