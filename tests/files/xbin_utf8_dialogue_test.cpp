// The save and load dialogues with the XBin and UTF-8 ANSI formats: the palette question of
// the other formats, the colour question of UTF-8 ANSI, and what the load report says.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "codecs/xbin_decoder.h"
#include "files/load_image.h"
#include "files/save_image.h"
#include "platform/files.h"
#include "support/script.h"

namespace vantorel::testing {
namespace {

struct Dialogue : ScriptedSession {
  ScopedCurrentDirectory here{dir.path()};
  Dialogue() {
    s.image.At(1, 1) = Cell{'A', 0x1E};
    s.image.At(2, 1) = Cell{0x01, 0x0C};
  }
  void WithPalette() {
    ImagePalette palette;
    palette.Colours[1] = {0, 0, 20};
    s.image.SetPalette(palette);
  }
};

TEST(XBinDialogue, OtherFormatsAskBeforeDroppingThePaletteAndFont) {
  const std::string kQuestion =
      "This format keeps neither the picture's palette nor its font.  Save anyway? : No";
  {
    Dialogue t;
    t.WithPalette();
    t.keys.Type(Char('B'));
    EXPECT_ANY_THROW(SaveWholeImage(t.s));
    EXPECT_EQ(t.RowTrimmed(24), kQuestion);
  }
  {
    Dialogue t;
    t.WithPalette();
    t.keys.Type({Char('B'), Enter});
    SaveWholeImage(t.s);
    EXPECT_EQ(t.RowTrimmed(24), "Saving Process Aborted.");
    EXPECT_TRUE(std::filesystem::is_empty(t.dir.path()));
  }
  {
    Dialogue t;
    t.WithPalette();
    t.keys.Type({Char('B'), Char('y')});
    t.keys.Type(Text("PIC\r"));
    SaveWholeImage(t.s);
    EXPECT_TRUE(std::filesystem::exists(t.dir.File("PIC.BIN")));
  }
  // XBin keeps them: no question, and the file holds the palette.
  Dialogue t;
  t.WithPalette();
  t.keys.Type(Char('X'));
  t.keys.Type(Text("PIC\r"));
  SaveWholeImage(t.s);
  EXPECT_TRUE(t.keys.Empty());
  EXPECT_EQ(t.RowTrimmed(24).substr(0, 23), "PIC.XB saved using 1 li");
  ImageBuffer back;
  ASSERT_EQ(DecodeXBinFile(back, t.dir.Read("PIC.XB"), 0x0F).failure, "");
  EXPECT_EQ(back.Palette(), t.s.image.Palette());
  EXPECT_EQ(back.At(2, 1), (Cell{0x01, 0x0C}));
}

TEST(Utf8Dialogue, AsksForTheColoursAndWritesGlyphs) {
  {
    Dialogue t;
    t.keys.Type(Char('U'));
    EXPECT_ANY_THROW(SaveWholeImage(t.s));
    EXPECT_EQ(t.RowTrimmed(24), "Colours: 1)6 or 2)4-bit (Enter for 16)");
  }
  for (const KeyCode depth : {Enter, Char('1'), Char('2')}) {
    Dialogue t;
    t.keys.Type({Char('U'), depth, Char('n'), Enter});  // no clear screen, no cursor
    t.keys.Type(Text("glyphs\r"));
    SaveWholeImage(t.s);
    EXPECT_TRUE(t.keys.Empty());
    const std::string file = t.dir.Read("glyphs.utf8.ans");
    EXPECT_NE(file.find("A\x1b"), std::string::npos) << file;
    EXPECT_NE(file.find("☺"), std::string::npos) << file;
    EXPECT_EQ(file.find("38;2;255;85;85") != std::string::npos, depth == Char('2')) << file;
  }
  Dialogue t;
  t.keys.Type({Char('U'), Esc});
  SaveWholeImage(t.s);
  EXPECT_EQ(t.RowTrimmed(24), "Saving Process Aborted.");
}

TEST(Utf8Dialogue, TheLoadReportCountsGlyphsOutsideTheCodePage) {
  Dialogue t;
  // 18 of the 20 characters above U+007F in the code page: nine in ten.
  t.dir.Write("PEER.ANS", "\x1b[31m█▓ ✓ ✗ ☺▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀▄▀\r\n");
  LoadImageFile(t.s, t.dir.File("PEER.ANS"));
  EXPECT_EQ(t.RowTrimmed(24), "PEER.ANS loaded; 2 glyphs not in CP437 read as ?.");
  EXPECT_EQ(t.s.image.At(1, 1).Char, 0xDB);
  EXPECT_EQ(t.s.image.At(4, 1).Char, '?');
  EXPECT_EQ(t.s.image.At(8, 1).Char, 0x01);
}

TEST(XBinDialogue, ABadHeaderIsReportedAndNothingLoaded) {
  Dialogue t;
  t.dir.Write("BAD.XB", std::string("XBIN\x1a\x50\x00\x19\x00\x10\x00", 11) + "short");
  const ImageBuffer before = t.s.image;
  LoadImageFile(t.s, t.dir.File("BAD.XB"));
  EXPECT_EQ(t.RowTrimmed(24), "The XBin file holds fewer cells than its width and height say.");
  EXPECT_EQ(t.s.image, before);

  // A 512-character font waits for the main loop's note.
  std::string wide = std::string("XBIN\x1a\x01\x00\x01\x00\x01\x12", 11) + std::string(512, '\0');
  t.dir.Write("WIDE.XB", wide + "a\x0f");
  LoadImageFile(t.s, t.dir.File("WIDE.XB"));
  EXPECT_TRUE(t.s.image.WideFont());
  EXPECT_TRUE(t.s.state.WideFontUnnoted);
  EXPECT_EQ(t.s.image.Width(), 1);
}

}  // namespace
}  // namespace vantorel::testing
