#include "files/logo_text.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/main_loop.h"
#include "codecs/tdf_bytes.h"
#include "support/script.h"

namespace vantorel::testing {
namespace {

using namespace std::string_literals;

// A session whose user fonts folder holds fonts.tdf: "Blocks" ('A' 2 x 2 and 'B' 1 x 1,
// spacing 1) and "Lines" (an outline 'o').
struct LogoSession : ScriptedSession {
  LogoSession() {
    s.userDataDir = dir.File("data/");
    std::filesystem::create_directories(dir.File("data/fonts"));
    dir.Write(
        "data/fonts/fonts.tdf",
        TdfFileBytes({TdfFontBytes("Blocks", 1, 1,
                                   {{'A', {2, 2, "\xDB\xDB\r\xDF\0"s}}, {'B', {1, 1, "b\0"s}}}),
                      TdfFontBytes("Lines", 0, 0, {{'o', {2, 2, "EF\rIJ\0"s}}})}));
  }
  std::string Cells(int x, int y, int n) const {
    std::string cells;
    for (int i = 0; i < n; ++i) cells += static_cast<char>(s.image.At(x + i, y).Char);
    return cells;
  }
};

TEST(LogoText, ShownThenPlacedWhereTheArrowsMovedItAsOneUndoStep) {
  LogoSession t;
  t.s.state.CurrentAttr = 0x1E;
  t.keys.Type({Enter});
  t.keys.Type(Text("A?B"));
  t.keys.Type({Enter, Right, Down, Enter});
  DispatchKey(t.s, Alt('W'));
  EXPECT_TRUE(t.keys.Empty());
  EXPECT_EQ(t.Cells(1, 1, 6), "      ");
  EXPECT_EQ(t.Cells(2, 2, 5), "\xDB\xDB b ");
  EXPECT_EQ(t.Cells(2, 3, 5), "\xDF    ");
  EXPECT_EQ(t.s.image.At(2, 2).Attr, 0x1E);
  EXPECT_EQ(t.s.state.CursorX, 2);
  EXPECT_EQ(t.s.state.CursorY, 2);
  EXPECT_TRUE(t.s.state.Modified);
  EXPECT_EQ(t.RowTrimmed(24), "Logo placed, 1 character not in the font");
  EXPECT_EQ(t.s.lastFontIndex, 0);

  DispatchKey(t.s, Ctrl('Z'));
  EXPECT_EQ(t.Cells(2, 2, 5), "     ");
  EXPECT_EQ(t.Cells(2, 3, 5), "     ");
  EXPECT_EQ(t.s.state.CursorX, 1);
}

TEST(LogoText, EscGivesTheDrawingUpAndTheCursorComesBack) {
  LogoSession t;
  t.s.state.CursorX = 5;
  t.keys.Type({Enter, Char('A'), Enter, Right, Right, Esc});
  DispatchKey(t.s, Alt('W'));
  EXPECT_EQ(t.Cells(1, 1, 10), std::string(10, ' '));
  EXPECT_EQ(t.s.state.CursorX, 5);
  EXPECT_FALSE(t.s.state.Modified);
  // An empty text or Esc on the list draws nothing either.
  t.keys.Type({Enter, Enter});
  DispatchKey(t.s, Alt('W'));
  t.keys.Type({Esc});
  DispatchKey(t.s, Alt('W'));
  EXPECT_FALSE(t.s.state.Modified);
  EXPECT_TRUE(t.keys.Empty());
}

TEST(LogoText, CutAtTheImagesEdgeWithAMessage) {
  LogoSession t;
  t.s.state.CursorX = 80;
  t.keys.Type({Enter, Char('A'), Enter, Enter});
  DispatchKey(t.s, Alt('W'));
  EXPECT_EQ(t.s.image.At(80, 1).Char, 0xDB);
  EXPECT_EQ(t.RowTrimmed(24), "Logo placed, cut at the image's edge");
}

// The outline font's pieces in the current line style; the list opens on the last font.
TEST(LogoText, TheLastFontFirstAndOutlinesInTheLineStyle) {
  LogoSession t;
  t.s.state.CharSet = 2;
  t.keys.Type({Down, Enter, Char('o'), Enter, Enter});
  DispatchKey(t.s, Alt('W'));
  EXPECT_EQ(t.Cells(1, 1, 2), "\xC9\xBB");
  EXPECT_EQ(t.Cells(1, 2, 2), "\xC8\xBC");
  EXPECT_EQ(t.s.lastFontIndex, 1);
  t.keys.Type({Enter, Char('o')});
  EXPECT_THROW(DispatchKey(t.s, Alt('W')), ScriptExhausted);
  EXPECT_EQ(t.RowTrimmed(25).substr(0, 18), "Logo Text in Lines");
}

TEST(LogoText, TheListNamesEachFontAndAFileNotRead) {
  LogoSession t;
  t.dir.Write("data/fonts/zz.tdf", "junk");
  EXPECT_THROW(DispatchKey(t.s, Alt('W')), ScriptExhausted);
  EXPECT_EQ(t.RowTrimmed(3), "  Blocks          " + t.dir.File("data/fonts/fonts.tdf"));
  EXPECT_EQ(t.RowTrimmed(4), "  Lines           " + t.dir.File("data/fonts/fonts.tdf"));
  EXPECT_EQ(t.RowTrimmed(23), "Not read: zz.tdf: not a TDF font file (no TDF signature)");
  EXPECT_EQ(t.console.At(3, 3).Attr, 0x1F);  // the highlighted font
  EXPECT_EQ(t.console.At(3, 4).Attr, 0x0F);
}

TEST(LogoText, NoFontsSaysWhereToPutThem) {
  ScriptedSession t;
  t.s.userDataDir = t.dir.File("data/");
  DispatchKey(t.s, Alt('W'));
  EXPECT_EQ(t.RowTrimmed(24), "No TDF fonts found; put them in " + t.dir.File("data/fonts/"));
  std::filesystem::create_directories(t.dir.File("data/fonts"));
  t.dir.Write("data/fonts/cut.tdf", kTdfSignature + "\x55\xAA\x00\xFF"s);
  DispatchKey(t.s, Alt('W'));
  EXPECT_EQ(t.RowTrimmed(24), "No TDF fonts found; cut.tdf: font 1: its header is cut short");
}

}  // namespace
}  // namespace vantorel::testing
