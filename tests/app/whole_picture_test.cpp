// Whole pictures from the corpus through the editor: loaded at their size, browsed to their
// last row and column, saved and loaded back.
#include <gtest/gtest.h>

#include "app/main_loop.h"
#include "codecs/codec_cells.h"
#include "codecs/sauce.h"
#include "editor/view_size.h"
#include "files/load_image.h"
#include "support/corpus_fixture.h"
#include "support/script.h"

namespace vantorel::testing {
namespace {

using WholePicture = Corpus;

TEST_F(WholePicture, ATallAnsiFileLoadsWholeAndSavesBackTheSame) {
  ScriptedSession t;
  ScopedCurrentDirectory cd(t.dir.path());
  LoadImageFile(t.s, Path("ans/we-the409-67.ans"));
  ASSERT_EQ(t.s.image.Height(), 4961);
  const ImageBuffer loaded = t.s.image;

  DispatchKey(t.s, key::CtrlPgDn);
  t.keys.Type(F(11));  // bound to nothing: one pass shows the view
  MainLoopPass(t.s);
  EXPECT_EQ(t.s.state.CursorY, 4961);
  EXPECT_EQ(t.s.state.TopLine, 4961 - ViewRows(t.console) + 1);
  for (int row = 1; row <= ViewRows(t.console); ++row) {
    for (int x = 1; x <= ViewCols(t.console); ++x) {
      const Cell cell = loaded.At(x, t.s.state.TopLine + row - 1);
      ASSERT_EQ(t.console.At(x, row), (ScreenCell{cell.Char, cell.Attr})) << x << "," << row;
    }
  }
  EXPECT_NE(t.RowTrimmed(25).find("(1 ,4961)"), std::string::npos) << t.RowTrimmed(25);

  // Alt-S as ANSI, no screen clear, no cursor movement, under a new name.
  t.keys.Type({Char('a'), Char('N'), Char('N')});
  t.keys.Type(Text("TALL\r"));
  DispatchKey(t.s, Alt('S'));
  LoadImageFile(t.s, t.dir.File("TALL.ANS"));
  // A space's foreground is not written in ANSI.
  ImageBuffer reloaded = t.s.image, expected = loaded;
  WithoutSpaceForegrounds(reloaded);
  WithoutSpaceForegrounds(expected);
  EXPECT_TRUE(SameImage(reloaded, expected));
}

TEST_F(WholePicture, AWideBinaryFileLoadsAtItsSauceWidthAndSavesItsCells) {
  ScriptedSession t;
  ScopedCurrentDirectory cd(t.dir.path());
  const std::string original = Bytes("bin/goo-metroid.bin");
  LoadImageFile(t.s, Path("bin/goo-metroid.bin"));
  ASSERT_EQ(t.s.image.Width(), 160);

  DispatchKey(t.s, End);
  EXPECT_EQ(t.s.state.CursorX, 160);
  EXPECT_EQ(t.s.state.LeftColumn, 81);

  t.keys.Type(Char('b'));
  t.keys.Type(Text("WIDE\r"));
  DispatchKey(t.s, Alt('S'));
  // The picture's 168 rows of 160 cells, but for its last row, which is blank: a save writes
  // the rows down to the last one that is not.
  const std::string data = std::string(WithoutSauce(original)).substr(0, 168 * 320);
  // The file's SAUCE record follows, after the byte 26.
  const std::string saved = t.dir.Read("WIDE.BIN");
  EXPECT_EQ(saved.substr(0, 167 * 320 + 1), data.substr(0, 167 * 320) + "\x1a");
  EXPECT_EQ(SauceStart(saved), 167u * 320 + 1);
}

}  // namespace
}  // namespace vantorel::testing
