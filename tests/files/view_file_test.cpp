#include "files/view_file.h"

#include <gtest/gtest.h>

#include "app/main_loop.h"
#include "codecs/encode_image.h"
#include "codecs/sauce.h"
#include "codecs/sauce_bytes.h"
#include "editor/image_colours.h"
#include "support/script.h"

namespace vantorel::testing {
namespace {

// A session editing an unsaved image scrolled to row 50, with VIEW.ASC to look at.
struct ViewSession : ScriptedSession {
  // The base class is built first, so dir exists when this member takes its path, and this member
  // is destroyed before dir is.
  ScopedCurrentDirectory here{dir.path()};
  ViewSession() {
    // A marked cell makes the image differ from a blank one, so a lost or replaced image shows up
    // in the comparison.
    s.image.At(1, 60) = Cell{'E', 0x1E};
    s.state.TopLine = 50;
    s.state.CurrentFileName = "/art/EDIT.ANS";
    s.state.Modified = true;
    // Taken after the mark is set; a copy made earlier would not match.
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

TEST(ViewFile, ShowsTheFileFromItsFirstRowWithItsNameAndRows) {
  ViewSession t;
  t.keys.Type(Text("VIEW.ASC\r"));
  EXPECT_THROW(ViewFile(t.s), ScriptExhausted);  // waiting with the file on screen
  EXPECT_EQ(t.RowTrimmed(1), "V1");
  EXPECT_EQ(t.RowTrimmed(2), "V2");
  const std::string info = t.Row(24);
  EXPECT_EQ(info.substr(0, 9), "VIEW.ASC ");
  EXPECT_EQ(info.substr(80 - 16), "  Rows 1-2 of 2 ");
  EXPECT_EQ(t.RowTrimmed(25),
            "Arrows PgUp PgDn Home End Move   Enter Next Page   P Play   Esc Leave");
  // Shown beside the edited image, which stays as it is, scrolled to row 50.
  EXPECT_EQ(t.s.image, t.edited);
  EXPECT_EQ(t.s.state.TopLine, 50);
  EXPECT_EQ(t.s.state.CurrentFileName, "/art/EDIT.ANS");
}

// Esc and q leave at once; Enter leaves a picture that fits one screen; other keys do not.
TEST(ViewFile, KeysThatLeaveAndTheEditedImageComesBack) {
  const std::vector<KeyCode> cases[] = {
      {Esc}, {Char('q')}, {Char('Q')}, {Enter}, {Up, PgDn, Char('x'), Right, Enter}};
  for (const std::vector<KeyCode>& keys : cases) {
    ViewSession t;
    t.keys.Type(Text("VIEW.ASC\r"));
    t.keys.Type(keys);
    ViewFile(t.s);
    EXPECT_TRUE(t.keys.Empty()) << keys.size();
    t.ExpectEditedImageBack();
  }
}

// A 95-row picture whose row r begins with r: the keys move through all of it, and Enter
// pages down, leaving on the last page.
TEST(ViewFile, ScrollsThroughATallPicture) {
  struct Case {
    std::vector<KeyCode> keys;
    int top;
  };
  const Case cases[] = {
      {{}, 1},
      {{Down, Down}, 3},
      {{Down, Up, Up}, 1},
      {{PgDn}, 24},
      {{PgDn, PgDn, PgDn, PgDn, PgDn}, 73},
      {{PgDn, PgUp}, 1},
      {{End}, 73},
      {{End, Home}, 1},
      {{key::CtrlPgDn}, 73},
      {{key::CtrlPgDn, key::CtrlPgUp}, 1},
      {{Enter, Enter}, 47},
      {{End, Down}, 73},
  };
  std::string text;
  for (int r = 1; r <= 95; ++r) text += "R" + std::to_string(r) + "\r\n";
  for (const Case& c : cases) {
    ViewSession t;
    t.dir.Write("TALL.ASC", text);
    t.keys.Type(Text("TALL.ASC\r"));
    t.keys.Type(c.keys);
    EXPECT_THROW(ViewFile(t.s), ScriptExhausted);
    EXPECT_EQ(t.RowTrimmed(1), "R" + std::to_string(c.top)) << c.top;
    EXPECT_EQ(t.RowTrimmed(23), "R" + std::to_string(c.top + 22)) << c.top;
    const std::string counts =
        "Rows " + std::to_string(c.top) + "-" + std::to_string(c.top + 22) + " of 95";
    EXPECT_EQ(t.RowTrimmed(24).substr(80 - 1 - counts.size()), counts) << c.top;
  }
  ViewSession t;
  t.dir.Write("TALL.ASC", text);
  t.keys.Type(Text("TALL.ASC\r"));
  t.keys.Type({Enter, Enter, Enter, Enter, Enter});  // rows 1, 24, 47, 70, then the last page
  ViewFile(t.s);
  EXPECT_TRUE(t.keys.Empty());
  t.ExpectEditedImageBack();
}

// P plays the 466 bytes at 14,400 baud (57.6 bytes every 40 ms frame), the view following
// the cursor down; + and - change the rate while it plays; any other key stops it.
TEST(ViewFile, PlaysTheFileAsAModemWould) {
  struct Case {
    std::vector<KeyCode> during;  // waiting when playing starts
    long stopAt;                  // a key then stops it; -1: none
    long elapsed;
    int top;  // after playing
  };
  const Case cases[] = {
      {{}, -1, 360, 73},
      {{Char('+')}, -1, 280, 73},
      {{Char('-'), Char('-')}, -1, 1960, 73},
      {{Char('-'), Char('-'), Char('-')}, -1, 1960, 73},  // 2,400 is the slowest
      {{}, 100, 120, 15},  // stopped after 172 bytes: the cursor on row 37
      {{}, 0, 0, 1},
  };
  std::string text;
  for (int r = 1; r <= 95; ++r) text += "R" + std::to_string(r) + "\r\n";
  for (const Case& c : cases) {
    ViewSession t;
    t.dir.Write("TALL.ANS", text);
    t.keys.Type(Text("TALL.ANS\r"));
    t.keys.Type(Char('p'));
    for (KeyCode k : c.during) t.keys.TypeAhead(k);
    if (c.stopAt >= 0) t.keys.TypeAfter(Char('x'), c.stopAt);
    t.keys.elapsedMs = 0;
    EXPECT_THROW(ViewFile(t.s), ScriptExhausted);
    EXPECT_EQ(t.keys.elapsedMs, c.elapsed) << c.elapsed;
    EXPECT_EQ(t.RowTrimmed(1), "R" + std::to_string(c.top)) << c.elapsed;
    EXPECT_EQ(t.RowTrimmed(25).substr(0, 6), "Arrows") << c.elapsed;
  }
}

// A pipe file plays as the bytes of its ANSI save: the row of 200 characters of one colour
// is some 210 bytes there (four frames), not the 800 of the pipe file (fourteen).
TEST(ViewFile, PlaysAPipeFileAsItsAnsiSave) {
  ViewSession t;
  std::string pipe;
  for (int i = 0; i < 200; ++i) pipe += "|12X";
  t.dir.Write("LONG.ASC", pipe);
  t.keys.Type(Text("LONG.ASC\r"));
  t.keys.Type(Char('P'));
  t.keys.elapsedMs = 0;
  EXPECT_THROW(ViewFile(t.s), ScriptExhausted);
  EXPECT_EQ(t.keys.elapsedMs, 160);
  EXPECT_EQ(t.Row(1), std::string(80, 'X'));
}

TEST(ViewFile, ShowsTheTitleAndAuthorAndScrollsAWidePicture) {
  ViewSession t;
  std::string text;
  for (int r = 1; r <= 30; ++r) text += std::string(80, 'a') + std::string(70, 'Z') + "\r\n";
  SauceRecord record;
  record.Title = "Neon Rain";
  record.Author = "ann";
  record.DataType = 1;
  record.TInfo1 = 160;
  t.dir.Write("WIDE.ANS", text + SauceBytes(record));
  t.keys.Type(Text("WIDE.ANS\r"));
  t.keys.Type({Right, Right, Right});
  EXPECT_THROW(ViewFile(t.s), ScriptExhausted);
  EXPECT_EQ(t.Row(1), std::string(77, 'a') + "ZZZ");
  EXPECT_EQ(t.RowTrimmed(24),
            "WIDE.ANS  Neon Rain by ann                 Rows 1-23 of 30, Columns 4-83 of 160");
}

// OWN.XB: an iCE picture with a palette of its own and, when `wide`, a 512-character font; its
// first cell a bright background under a foreground of the font's second half.
std::string OwnColoursXBin(bool wide) {
  ImageBuffer image(80, 2);
  image.SetIce(true);
  image.At(1, 1) = Cell{'A', 0xCC};
  ImagePalette palette;
  palette.Colours[1] = {63, 0, 32};
  image.SetPalette(palette);
  if (wide) image.SetFont(ImageFont{16, 512, std::vector<uint8_t>(512 * 16)});
  return WholeImageBytes(image, WholeImageRequest(image, FileFormat::XBin));
}

// The viewer shows a picture in its own iCE mode and palette, its first screen noting on row
// 24 what the terminal cannot show of them and a 512-character font, whose second half's
// cells show in the dark foreground as the editor shows them.
TEST(ViewFile, ShowsThePicturesOwnColoursAndNotesWhatTheTerminalCannotShow) {
  struct Case {
    bool wide, showsPalette, showsBright;
    std::string_view note;
    uint8_t shownAttr;
  };
  const Case cases[] = {
      {false, true, true, "", 0xCC},
      {false, true, false, kDarkIceNote, 0xCC},
      {false, false, true, kOwnColoursNote, 0xCC},
      {true, false, true, kWideFontNote, 0xC4},
  };
  for (const Case& c : cases) {
    ViewSession t;
    t.display.showsPalette = c.showsPalette;
    t.display.showsBrightBackgrounds = c.showsBright;
    t.dir.Write("OWN.XB", OwnColoursXBin(c.wide));
    t.keys.Type(Text("OWN.XB\r"));
    EXPECT_THROW(ViewFile(t.s), ScriptExhausted);
    EXPECT_TRUE(t.display.shownBrightBackgrounds);
    ASSERT_TRUE(t.display.shownPalette);
    EXPECT_EQ((*t.display.shownPalette)[1], 0xFF0082u);
    EXPECT_EQ(t.s.console.At(1, 1).Attr, c.shownAttr);
    if (c.note.empty())
      EXPECT_EQ(t.Row(24).substr(0, 7), "OWN.XB ");
    else
      EXPECT_EQ(t.RowTrimmed(24), c.note);
  }
  // Once: the next screen names the picture.
  ViewSession t;
  t.dir.Write("OWN.XB", OwnColoursXBin(true));
  t.keys.Type(Text("OWN.XB\r"));
  t.keys.Type(Down);
  EXPECT_THROW(ViewFile(t.s), ScriptExhausted);
  EXPECT_EQ(t.Row(24).substr(0, 7), "OWN.XB ");
  EXPECT_EQ(t.s.console.At(1, 1).Attr, 0xC4);
}

// Leaving puts the screen's iCE mode and palette back as the editor had them, so that the
// main loop finds nothing to change or note.
TEST(ViewFile, LeavingPutsTheEditorsColoursBack) {
  ImagePalette editors;
  editors.Colours[2] = {10, 20, 30};
  struct Case {
    bool editorColours;  // the edited image is iCE with a palette of its own
    std::string file, content;
  };
  const Case cases[] = {
      {false, "OWN.XB", OwnColoursXBin(true)},
      {true, "OWN.XB", OwnColoursXBin(false)},
      {true, "VIEW.ASC", "V1\r\n"},
  };
  for (const Case& c : cases) {
    ViewSession t;
    t.display.showsPalette = false;  // each change of palette would be noted
    t.display.showsBrightBackgrounds = false;
    if (c.editorColours) {
      t.s.image.SetIce(true);
      t.s.image.SetPalette(editors);
    }
    EXPECT_THROW(MainLoopPass(t.s), ScriptExhausted);
    const std::optional<std::array<uint32_t, 16>> before = t.display.palette;
    t.dir.Write(c.file, c.content);
    t.keys.Type(Text(c.file + "\r"));
    t.keys.Type(Esc);
    ViewFile(t.s);
    const bool own = c.file == "OWN.XB";
    EXPECT_EQ(t.display.shownBrightBackgrounds, own) << c.file;
    EXPECT_EQ(t.display.shownPalette.has_value(), own) << c.file;
    EXPECT_EQ(t.display.brightBackgrounds, c.editorColours) << c.file;
    EXPECT_EQ(t.display.palette, before) << c.file;
    EXPECT_EQ(t.s.console.Palette(), before) << c.file;
    EXPECT_THROW(MainLoopPass(t.s), ScriptExhausted);
    EXPECT_EQ(t.display.shownBrightBackgrounds, c.editorColours) << c.file;
    EXPECT_EQ(t.display.shownPalette, before) << c.file;
    EXPECT_EQ(t.RowTrimmed(24), "") << c.file;
  }
}

TEST(ViewFile, NothingChangesWhenNoFileIsViewed) {
  // Esc leaves the name prompt; the second text enters a name that has no file.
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
  // No keys are queued, so the refusal has to come before the name prompt, or the script would run
  // out.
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
  // Row 1 is all 'b' and row 23 all 'x'; a Z here would mean that the right half of the 160
  // columns got in.
  for (int y : {1, 23}) EXPECT_EQ(t.Row(y), std::string(80, static_cast<char>('a' + y % 26)));
  EXPECT_EQ(t.s.image, t.edited);
}

}  // namespace
}  // namespace vantorel::testing
