#include "files/save_image.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <span>

#include "app/main_loop.h"
#include "codecs/sauce.h"
#include "files/load_image.h"
#include "support/script.h"
#include "support/time_bound.h"

namespace vantorel::testing {
namespace {

namespace fs = std::filesystem;

// A scripted session whose current directory is its temporary directory.
struct SaveSession : ScriptedSession {
  ScopedCurrentDirectory here{dir.path()};
  void Put(int x, int y, char ch, uint8_t attr) {
    s.image.At(x, y) = Cell{static_cast<uint8_t>(ch), attr};
  }
  void Save() { SaveWholeImage(s); }
};

// The Binary bytes of rows y1..y2, columns x1..x2 of the image.
std::string CellBytes(const ImageBuffer& image, int x1, int y1, int x2, int y2) {
  std::string bytes;
  // Row by row, two bytes a cell, character before attribute: columns 1..80 of rows 1..7 give 80 *
  // 7 * 2 = 1120 bytes.
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) {
      bytes += static_cast<char>(image.At(x, y).Char);
      bytes += static_cast<char>(image.At(x, y).Attr);
    }
  return bytes;
}

TEST(FileNames, DefaultExtensionFollowsTheCaseOfTheName) {
  struct Case {
    const char* name;
    const char* expected;
  };
  const Case cases[] = {
      {"NEW", "NEW.ANS"},
      {"new", "new.ans"},
      {"New", "New.ans"},
      {"/Art/NEW", "/Art/NEW.ANS"},
      {"/art/x.y/NEW", "/art/x.y/NEW.ANS"},
      {"NEW.PIC", "NEW.PIC"},
      {"2024", "2024.ANS"},
      {"/art/new.", "/art/new."},
  };
  for (const Case& c : cases) EXPECT_EQ(WithDefaultExtension(c.name, ".ANS"), c.expected) << c.name;
  EXPECT_EQ(BaseName("/art/LOGO.ANS"), "LOGO.ANS");
  EXPECT_EQ(BaseName("C:LOGO.ANS"), "C:LOGO.ANS");
  EXPECT_EQ(ShownName("ABCDEFGHIJKLM", 12), "ABCDEFGHIJK\xAF");
  EXPECT_EQ(ShownName("ABCDEFGHIJKL", 12), "ABCDEFGHIJKL");
  EXPECT_EQ(ShownPath("/art/old/LOGO.ANS", 12),
            "\xAF"
            "ld/LOGO.ANS");
  EXPECT_EQ(ShownPath("/art/LOGO.ANS", 13), "/art/LOGO.ANS");
  EXPECT_EQ(FolderOf("/art/LOGO.ANS"), "/art");
  EXPECT_EQ(FolderOf("/LOGO.ANS"), "/");
  EXPECT_EQ(FolderOf("LOGO.ANS"), "");
}

TEST(ProposedSaveName, ReplacesTheProgramsOwnExtensionsOnly) {
  struct Case {
    const char* current;
    FileFormat format;
    const char* expected;
  };
  // An unknown extension, a missing one and an empty name come back unchanged whatever the format.
  // Where the extension is replaced, a lower case one gives a lower case one: "LOGO.ans" becomes
  // "LOGO.asc" although LOGO itself is in capitals.
  const Case cases[] = {
      {"/art/LOGO.ANS", FileFormat::Binary, "/art/LOGO.BIN"},
      {"/art/LOGO.XYZ", FileFormat::Binary, "/art/LOGO.XYZ"},
      {"/art/LOGO", FileFormat::Ansi, "/art/LOGO"},
      {"", FileFormat::Pipe, ""},
      {"/art/logo.dat", FileFormat::Ascii, "/art/logo.txt"},
      {"/art/LOGO.ans", FileFormat::Pipe, "/art/LOGO.asc"},
      {"/art/LOGO.ANS.BAK", FileFormat::Binary, "/art/LOGO.BIN"},
      // Only the name is cut at its first ".", never a directory holding one.
      {"/art.old/LOGO.ANS", FileFormat::Pipe, "/art.old/LOGO.ASC"},
      {"/x.ans/LOGO.XYZ", FileFormat::Binary, "/x.ans/LOGO.XYZ"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ProposedSaveName(c.current, c.format), c.expected) << c.current;
}

TEST(SaveImage, ABlankImageHasNothingToSaveAndAsksNothing) {
  SaveSession t;
  t.Put(5, 5, ' ', 0x0F);  // a space on black is blank in any foreground
  // No key is queued, so a question at this point would throw instead of returning.
  t.Save();
  EXPECT_EQ(t.RowTrimmed(24), "Nothing to Save!!!!!");
  EXPECT_EQ(t.console.WhereY(), 25);
}

TEST(SaveImage, BinaryWritesTheRowsDownToTheLastNonBlankOneAndReports) {
  SaveSession t;
  t.Put(1, 1, 'A', 0x0E);
  t.Put(80, 7, ' ', 0x10);  // a space on blue is not blank
  t.s.state.Modified = true;
  // The format takes a single key in either case, without Enter; the name that follows is ended by
  // "\r".
  t.keys.Type(Char('b'));
  t.keys.Type(Text("NEW\r"));
  t.Save();
  // The blue space makes row 7 the last one written. Rows 2..6 are blank but lie above it, so they
  // are in the file too.
  EXPECT_EQ(t.dir.Read("NEW.BIN"), CellBytes(t.s.image, 1, 1, 80, 7));
  EXPECT_EQ(t.RowTrimmed(24), "NEW.BIN saved using 7 line<s> and a Block Size of 80");
  EXPECT_EQ(t.s.state.CurrentFileName, t.dir.File("NEW.BIN"));
  EXPECT_FALSE(t.s.state.Modified);
}

TEST(SaveImage, ABlockSavesItsColumnsAndReportsItsWidth) {
  SaveSession t;
  for (int x = 11; x <= 30; ++x)
    t.Put(x, 3, static_cast<char>('A' + x - 11), static_cast<uint8_t>(x));
  t.Put(12, 9, 'Z', 0x1E);  // below the block: not saved
  t.keys.Type(Char('B'));
  t.keys.Type(Text("blk\r"));
  SaveImage(t.s, 11, 2, 30, 5);
  EXPECT_EQ(t.dir.Read("blk.bin"), CellBytes(t.s.image, 11, 2, 30, 3));
  EXPECT_EQ(t.RowTrimmed(24), "blk.bin saved using 2 line<s> and a Block Size of 20");
  EXPECT_EQ(t.s.state.CurrentFileName, "");  // the picture's file is still none
}

TEST(SaveImage, ABlockAnywhereInALargeImageSavesItsCells) {
  SaveSession t;
  // The new buffer replaces the old cells, so it has to come before any Put.
  t.s.image = ImageBuffer(160, 5000);
  for (int y = 4000; y <= 4050; ++y)
    for (int x = 100; x <= 160; ++x) t.Put(x, y, static_cast<char>('A' + (x + y) % 26), 0x1E);
  t.Put(99, 4020, 'L', 0x1E);   // left of the block
  t.Put(120, 4101, 'Z', 0x1E);  // below it
  t.keys.Type(Char('B'));
  t.keys.Type(Text("BLK\r"));
  SaveImage(t.s, 100, 4000, 160, 4100);
  // The rows filled are 4000..4050, so 51 lines of 61 columns are written and the blank rows up to
  // 4100 are dropped. If the Z in row 4101 were taken into account, the file would run on to the
  // end of the block.
  EXPECT_EQ(t.dir.Read("BLK.BIN"), CellBytes(t.s.image, 100, 4000, 160, 4050));
  EXPECT_EQ(t.RowTrimmed(24), "BLK.BIN saved using 51 line<s> and a Block Size of 61");
}

// Alt-S, the menus and the exit dialogue save every column and row of the image.
// A Binary record says only even widths up to 510: an odd width gets a blank column, and the
// report says so; a wider image is refused before any question.
TEST(SaveImage, BinaryWidthsTheRecordCanSay) {
  {
    SaveSession t;
    t.s.image = ImageBuffer(79, 200);
    t.Put(79, 1, 'Z', 0x07);
    t.keys.Type(Char('B'));
    t.keys.Type(Text("ODD\r"));
    SaveWholeImage(t.s);
    const std::string saved = t.dir.Read("ODD.BIN");
    EXPECT_EQ(SauceStart(saved) - 1, 80u * 2);
    EXPECT_EQ(saved.substr(78 * 2, 4), std::string("Z\x07 \x0F", 4));
    EXPECT_EQ(SauceWidth(ReadSauce(saved).value()), 80);
    EXPECT_EQ(t.RowTrimmed(24),
              "ODD.BIN saved using 1 line<s> and a Block Size of 80, a blank column added");
  }
  {
    SaveSession t;
    t.s.image = ImageBuffer(511, 200);
    t.Put(1, 1, 'A', 0x07);
    t.keys.Type(Char('B'));
    SaveWholeImage(t.s);
    EXPECT_TRUE(t.keys.Empty());
    EXPECT_EQ(t.RowTrimmed(24), "Binary holds widths up to 510: save as ANSI.");
    EXPECT_FALSE(std::filesystem::exists(t.dir.File("NONAME.BIN")));
  }
}

TEST(SaveImage, TheWholeImageIsItsWholeWidthAndHeight) {
  {
    SaveSession t;
    t.s.image = ImageBuffer(160, 300);
    for (int y = 1; y <= 300; ++y)
      for (int x = 1; x <= 160; ++x)
        t.Put(x, y, static_cast<char>(x + y), static_cast<uint8_t>(x * y));
    t.keys.Type(Char('B'));
    t.keys.Type(Text("WIDE\r"));
    SaveWholeImage(t.s);
    const std::span<const Cell> cells = t.s.image.Cells();
    // Only a record can say a Binary width other than 80.
    const std::string saved = t.dir.Read("WIDE.BIN");
    EXPECT_EQ(saved.substr(0, SauceStart(saved) - 1),
              std::string(reinterpret_cast<const char*>(cells.data()), t.s.image.Bytes()));
    EXPECT_EQ(SauceWidth(ReadSauce(saved).value()), 160);
    EXPECT_EQ(t.RowTrimmed(24), "WIDE.BIN saved using 300 line<s> and a Block Size of 160");
  }
  {
    SaveSession t;
    t.s.image = ImageBuffer(120, 5000);
    t.Put(120, 10, 'Z', 0x07);
    t.Put(1, 4961, 'A', 0x07);
    t.keys.Type(Char('C'));
    t.keys.Type(Text("TALL\r"));
    SaveWholeImage(t.s);
    std::string lines;
    for (int y = 1; y <= 4961; ++y)
      lines += (y == 10 ? std::string(119, ' ') + "Z" : y == 4961 ? "A" : "") + "\r\n";
    EXPECT_EQ(t.dir.Read("TALL.TXT"), lines);
    EXPECT_EQ(t.RowTrimmed(24), "TALL.TXT saved using 4961 line<s>");
  }
}

// A record for the image as a load or the SAUCE page gives it.
SauceRecord Credits() {
  SauceRecord record;
  record.Title = "Night";
  record.Author = "ann";
  record.Date = "19960704";
  // The size and width given here fit none of the files saved below, so a save that copied them
  // instead of working them out would fail the comparison.
  record.FileSize = 999;
  record.TInfo1 = 44;
  record.TFlags = 0x12;
  record.TInfoS = "IBM VGA";
  record.Comments = 1;
  record.CommentLines = {"a comment"};
  return record;
}

// A whole-image save writes the data byte for byte as without a record, then the record
// with the facts of the file; the iCE flag follows the image.
TEST(SaveImage, TheWholeImageCarriesItsSauceRecord) {
  struct Case {
    std::vector<KeyCode> keys;
    const char* file;
    uint8_t dataType, fileType;
  };
  // The first key is the format and the rest answer its own questions. For Binary the SAUCE file
  // type is half the width, 80 / 2 = 40; the width itself goes into TInfo1.
  const Case cases[] = {
      {{Char('K'), Char('N')}, "X.ASC", 1, 0},
      {{Char('A'), Char('N'), Enter}, "X.ANS", 1, 1},
      {{Char('C')}, "X.TXT", 1, 0},
      {{Char('B')}, "X.BIN", 5, 40},
  };
  for (bool ice : {false, true})
    for (const Case& c : cases) {
      SaveSession t;
      t.Put(1, 1, 'A', 0x0E);
      t.Put(1, 3, ' ', 0x9F);
      t.s.image.SetIce(ice);
      // The comparison needs a std::string on one side, since two char pointers would be compared
      // by address. The cell with attribute 0x9F is the one that is counted.
      const bool asks = ice && c.file == std::string("X.ASC");  // 1 bright background lost
      // The same image is saved twice, first as PLAIN without a record and then as X with one. The
      // order matters because the record stays in the image once it is set.
      for (const char* name : {"PLAIN\r", "X\r"}) {
        if (name[0] == 'X') t.s.image.SetSauce(Credits());
        t.keys.Type(c.keys.front());
        if (asks) t.keys.Type(Char('y'));
        // The remaining answers go in after the warning's "y", because the warning comes straight
        // after the format and before the format's own questions.
        t.keys.Type(std::vector<KeyCode>(c.keys.begin() + 1, c.keys.end()));
        t.keys.Type(Text(name));
        SaveWholeImage(t.s);
        ASSERT_TRUE(t.keys.Empty()) << c.file;
      }
      // Without a record an iCE image still gets one, which alone can say it is iCE.
      const std::string plain = t.dir.Read("PLAIN" + std::string(c.file).substr(1));
      EXPECT_EQ(ReadSauce(plain).has_value(), ice) << c.file;
      // SauceStart points just past the 0x1A byte that ends the data, hence the - 1.
      const std::string data = ice ? plain.substr(0, SauceStart(plain) - 1) : plain;
      const std::string saved = t.dir.Read(c.file);
      EXPECT_EQ(saved.substr(0, SauceStart(saved)), data + "\x1a") << c.file;
      SauceRecord expected = Credits();
      // The size counts the data alone, without the 0x1A or the record.
      expected.FileSize = static_cast<uint32_t>(data.size());
      expected.DataType = c.dataType;
      expected.FileType = c.fileType;
      expected.TInfo1 = 80;
      // Three lines, because the space in row 3 has a coloured background and so is not blank.
      expected.TInfo2 = 3;
      // Bit 0 is the iCE flag; the other bits of 0x12 are carried over from the record.
      expected.TFlags = ice ? 0x13 : 0x12;
      EXPECT_EQ(ReadSauce(saved), expected) << c.file << ice;
      // The first 24 characters end at "line". What follows differs by format, such as the block
      // size for Binary.
      EXPECT_EQ(t.RowTrimmed(24).substr(0, 24), std::string(c.file) + " saved using 3 line") << ice;
    }
}

TEST(SaveImage, ABlockWritesNoRecord) {
  SaveSession t;
  t.Put(1, 1, 'A', 0x0E);
  t.s.image.SetSauce(Credits());
  t.keys.Type(Char('C'));
  t.keys.Type(Text("X\r"));
  SaveImage(t.s, 1, 1, 10, 10);
  // Comparing the whole file also rules out a 0x1A byte or a record after the text, though the
  // image has a record.
  EXPECT_EQ(t.dir.Read("X.TXT"), "A\r\n");
}

// An iCE image saved as pipe: the bright backgrounds are counted and the save waits for a
// Yes; No, the default, writes nothing.
TEST(SaveImage, PipeAsksBeforeLosingBrightBackgrounds) {
  // Attributes 0x9E and 0xF0 have bit 7 set and 0x1E does not, so in iCE mode 2 cells are counted.
  const auto session = [](SaveSession& t, bool ice) {
    t.s.image.SetIce(ice);
    t.Put(1, 1, 'A', 0x9E);
    t.Put(2, 1, 'B', 0xF0);
    t.Put(3, 1, 'C', 0x1E);
    t.s.state.Modified = true;
  };
  {
    SaveSession t;
    session(t, true);
    t.keys.Type(Char('K'));
    EXPECT_ANY_THROW(t.Save());  // waits for the answer
    EXPECT_EQ(t.RowTrimmed(24),
              "2 cells lose their bright background in this format.  Save anyway? : No");
  }
  for (KeyCode no : {Enter, Char('n')}) {
    SaveSession t;
    session(t, true);
    t.keys.Type({Char('K'), no});
    t.Save();
    EXPECT_TRUE(t.keys.Empty());
    EXPECT_EQ(t.RowTrimmed(24), "Saving Process Aborted.");
    // An empty directory shows that no temporary file is left behind either.
    EXPECT_TRUE(std::filesystem::is_empty(t.dir.path()));
    EXPECT_TRUE(t.s.state.Modified);
  }
  // Yes saves; out of iCE mode bit 7 is blink, which the pipe format never held: no question.
  for (bool ice : {true, false}) {
    SaveSession t;
    session(t, ice);
    t.keys.Type(Char('K'));
    if (ice) t.keys.Type(Char('y'));
    // The N answers the clear-screen question, which comes before the name.
    t.keys.Type({Char('N'), Char('X'), Enter});
    t.Save();
    EXPECT_TRUE(t.keys.Empty());
    // 0x9E without bit 7 is background 1 and foreground 14, written as 16 + 1 = 17 and 14. The
    // bright background is what was lost.
    EXPECT_EQ(t.dir.Read("X.ASC").substr(0, 7), "|17|14A");
    EXPECT_FALSE(t.s.state.Modified);
  }
}

// Cells that a text format cannot hold: the save asks with their count, No by default;
// Yes saves and the report counts them. Binary holds them all.
TEST(SaveImage, AsksBeforeSavingCellsTheFormatCannotHold) {
  // The first three cells spell "|05", which reads as a colour code in a pipe file, and the fourth
  // is 0x1A, the end-of-file mark. Pipe and ASCII count 2 such cells, ANSI counts 1 and Binary
  // none.
  const auto session = [](SaveSession& t) {
    t.Put(1, 1, '|', 0x07);
    t.Put(2, 1, '0', 0x07);
    t.Put(3, 1, '5', 0x07);
    t.Put(4, 1, '\x1a', 0x07);
    t.s.state.Modified = true;
  };
  const char* const question =
      "2 cells cannot be stored in this format and would read back differently.  Save anyway? : ";
  {
    SaveSession t;
    session(t);
    t.keys.Type(Char('K'));
    EXPECT_ANY_THROW(t.Save());  // waits for the answer
    // The question is 89 characters long, so it runs on into row 25. Row 24 breaks after the "a"
    // of "anyway", so trimming it loses no space between the two parts.
    EXPECT_EQ(t.RowTrimmed(24) + t.RowTrimmed(25), std::string(question) + "No");
  }
  for (KeyCode no : {Enter, Char('n')}) {
    SaveSession t;
    session(t);
    t.keys.Type({Char('K'), no});
    t.Save();
    EXPECT_TRUE(t.keys.Empty());
    EXPECT_EQ(t.RowTrimmed(24), "Saving Process Aborted.");
    // The question reached row 25, so that row has to be cleared as well once it is answered.
    EXPECT_EQ(t.RowTrimmed(25), "");
    EXPECT_TRUE(fs::is_empty(t.dir.path()));
    EXPECT_TRUE(t.s.state.Modified);
  }
  struct Case {
    std::vector<KeyCode> keys;  // the format and the answers before the name
    const char* file;
    const char* report;
  };
  // ANSI has two questions of its own after the warning, clear screen and cursor position, and
  // pipe has just the first. Binary needs no "y" because it stores the character byte as it is.
  const Case cases[] = {
      {{Char('K'), Char('y'), Char('N')}, "X.ASC", "X.ASC saved using 1 line<s> (2 cells altered)"},
      {{Char('C'), Char('y')}, "X.TXT", "X.TXT saved using 1 line<s> (2 cells altered)"},
      {{Char('A'), Char('y'), Char('N'), Char('N')},
       "X.ANS",
       "X.ANS saved using 1 line<s> (1 cells altered)"},
      {{Char('B')}, "X.BIN", "X.BIN saved using 1 line<s> and a Block Size of 80"},
  };
  for (const Case& c : cases) {
    SaveSession t;
    session(t);
    t.keys.Type(c.keys);
    t.keys.Type(Text("X\r"));
    t.Save();
    EXPECT_TRUE(t.keys.Empty()) << c.file;
    EXPECT_TRUE(fs::exists(t.dir.File(c.file))) << c.file;
    EXPECT_EQ(t.RowTrimmed(24), c.report);
    EXPECT_EQ(t.RowTrimmed(25), "");
    EXPECT_FALSE(t.s.state.Modified);
  }
}

// The note of altered cells shortens before the name would get too little room.
TEST(SaveImage, TheAlteredCellsNoteKeepsTheReportOnItsRow) {
  SaveSession t;
  t.s.image = ImageBuffer(160, 10000);
  // ESC would start a control sequence in an ANSI file, so each of the 10000 rows adds one altered
  // cell.
  for (int y = 1; y <= 10000; ++y) t.Put(1, y, '\x1b', 0x0E);
  t.s.state.CursorY = 1;  // too far above the end of the file for the ANSI cursor
  const std::string name = std::string(40, 'N') + ".ANS";
  t.keys.Type({Char('A'), Char('y'), Char('N'), Char('Y')});
  t.keys.Type(Text(name + "\r"));
  SaveWholeImage(t.s);
  EXPECT_TRUE(fs::exists(t.dir.File(name)));
  // The report without the name and note takes 60 columns and " (10000 altered)" takes 16, which
  // leaves 4 of 80 for the name: NNN and the cut mark. With the word "cells" the note would take
  // 22 and leave no room at all.
  EXPECT_EQ(t.RowTrimmed(24), "NNN" + std::string(1, kCutMark) +
                                  " saved using 10000 line<s> -- Unable to Save Cursor Position"
                                  " (10000 altered)");
  EXPECT_EQ(t.RowTrimmed(25), "");
}

TEST(SaveImage, FormatQuestionTakesTheDefaultAndIgnoresOtherKeys) {
  SaveSession t;
  t.Put(1, 1, 'A', 0x0E);
  t.s.config.DefaultSaveType = 3;
  // Left's scan code is the letter K: it must not choose the pipe format.
  t.keys.Type({Left, Char('z'), Char('1'), Enter});
  t.keys.Type(Text("DEF\r"));
  t.Save();
  EXPECT_TRUE(fs::exists(t.dir.File("DEF.BIN")));
}

TEST(SaveImage, ShowsTheFormatChoicesAndTheProposedName) {
  SaveSession t;
  t.Put(1, 1, 'A', 0x0E);
  t.s.state.CurrentFileName = t.dir.File("LOGO.ANS");
  t.keys.Type(Char('B'));
  // The script ends at the name prompt, and the exception leaves the screen as it stood there. Any
  // other exception still fails the test.
  try {
    t.Save();
  } catch (const ScriptExhausted&) {
  }
  // The prompt shows the proposed name without its directory, and with the extension of the format
  // just chosen.
  EXPECT_EQ(t.RowTrimmed(24), "Enter Filename to save it as (Enter for LOGO.BIN)");
  EXPECT_EQ(t.RowTrimmed(25), ":");
  EXPECT_EQ(t.console.At(1, 25).Attr, 0x07);
}

TEST(SaveImage, EnterTakesTheProposedNameInItsOwnDirectory) {
  struct Case {
    const char* current;
    const char* saved;
  };
  // The second case keeps its unknown extension although the content is Binary.
  const Case cases[] = {{"art/LOGO.ANS", "art/LOGO.BIN"}, {"art/LOGO.XYZ", "art/LOGO.XYZ"}};
  for (const Case& c : cases) {
    SaveSession t;
    // The save does not create directories, so this one must exist beforehand.
    fs::create_directory(t.dir.File("art"));
    t.Put(1, 1, 'A', 0x0E);
    t.s.state.CurrentFileName = t.dir.File(c.current);
    t.keys.Type({Char('B'), Enter});
    t.Save();
    EXPECT_EQ(t.s.state.CurrentFileName, t.dir.File(c.saved));
    EXPECT_TRUE(fs::exists(t.dir.File(c.saved))) << c.saved;
  }
}

// A file named relative to the working directory, then saved with Enter after the working
// directory changed (a shell's cd): the default name keeps the file's own folder.
TEST(SaveImage, TheDefaultNameOfALoadedFileKeepsItsFolder) {
  SaveSession t;
  fs::create_directory(t.dir.File("art"));
  t.dir.Write("art/LOGO.ANS", "\x1b[1;33mHi");
  // The relative name is resolved here, while the session's directory is still the current one.
  LoadImageFile(t.s, "art/LOGO.ANS");
  TempDir elsewhere;
  // Declared after the directory it enters, so it is destroyed first.
  ScopedCurrentDirectory there(elsewhere.path());
  t.keys.Type({Char('B'), Enter});
  SaveWholeImage(t.s);
  EXPECT_TRUE(fs::exists(t.dir.File("art/LOGO.BIN")));
  EXPECT_TRUE(fs::is_empty(elsewhere.path()));
}

TEST(SaveImage, TypedNamesAreRelativeToTheCurrentDirectoryUnlessAbsolute) {
  TempDir other;
  TempDir home;
  // The value is copied because setenv may invalidate the pointer from getenv. The pointer itself
  // is kept only to tell an unset HOME from an empty one at the end.
  const char* savedHome = std::getenv("HOME");
  const std::string saved = savedHome ? savedHome : "";
  setenv("HOME", home.path().c_str(), 1);
  struct Case {
    std::string typed, saved;
  };
  // Blanks around a typed name are dropped, "D:" is part of the name, and "~/" stands for HOME.
  // The default extension is added to absolute names too, but not to a name that has one.
  const Case cases[] = {
      {"NEW", "NEW.BIN"},
      {"new", "new.bin"},
      {"sub/Pic", "sub/Pic.bin"},
      {"  spaced  ", "spaced.bin"},
      {"NEW.PIC", "NEW.PIC"},
      {"D:NEW", "D:NEW.BIN"},
      {other.File("ABS"), other.File("ABS.BIN")},
      {"~/home.x", home.File("home.x")},
  };
  for (const Case& c : cases) {
    SaveSession t;
    fs::create_directory(t.dir.File("sub"));
    t.Put(1, 1, 'A', 0x0E);
    t.keys.Type(Char('B'));
    t.keys.Type(Text(c.typed + "\r"));
    t.Save();
    const std::string expected = c.saved.starts_with('/') ? c.saved : t.dir.File(c.saved);
    EXPECT_EQ(t.s.state.CurrentFileName, expected) << c.typed;
    EXPECT_TRUE(fs::exists(expected)) << c.typed;
  }
  // The environment belongs to the whole process, so later tests would see the temporary HOME if
  // it were not put back.
  if (savedHome)
    setenv("HOME", saved.c_str(), 1);
  else
    unsetenv("HOME");
}

TEST(SaveImage, OverwriteQuestionBothWays) {
  for (bool overwrite : {false, true}) {
    SaveSession t;
    t.dir.Write("OLD.BIN", "old");
    t.Put(1, 1, 'A', 0x0E);
    t.s.state.Modified = true;
    t.keys.Type(Char('B'));
    // The extension is added before the check for an existing file, so "OLD" meets OLD.BIN and
    // brings up the overwrite question.
    t.keys.Type(Text("OLD\r"));
    t.keys.Type(Char(overwrite ? 'y' : 'n'));
    t.Save();
    if (overwrite) {
      // The new content is 160 bytes and replaces the 3 old ones entirely.
      EXPECT_EQ(t.dir.Read("OLD.BIN"), CellBytes(t.s.image, 1, 1, 80, 1));
      EXPECT_FALSE(t.s.state.Modified);
    } else {
      EXPECT_EQ(t.dir.Read("OLD.BIN"), "old");
      EXPECT_EQ(t.RowTrimmed(24), "Saving Process Aborted.");
      EXPECT_TRUE(t.s.state.Modified);
      EXPECT_EQ(t.s.state.CurrentFileName, "");
    }
  }
}

TEST(SaveImage, OverwriteQuestionShowsTheNameAndDefaultsToNo) {
  SaveSession t;
  t.dir.Write("OLD.BIN", "old");
  t.Put(1, 1, 'A', 0x0E);
  t.keys.Type(Char('B'));
  t.keys.Type(Text("OLD\r"));
  t.keys.Type({Esc, Enter});  // Esc is no answer here; Enter takes the default
  t.Save();
  EXPECT_EQ(t.dir.Read("OLD.BIN"), "old");
  EXPECT_EQ(t.RowTrimmed(24), "Saving Process Aborted.");
}

TEST(SaveImage, OnlyTheExactNameCountsAsExisting) {
  SaveSession t;
  // This relies on a file system that tells upper from lower case.
  t.dir.Write("new.bin", "old");
  t.Put(1, 1, 'A', 0x0E);
  t.keys.Type(Char('B'));
  t.keys.Type(Text("NEW\r"));  // no overwrite question: NEW.BIN is another file
  t.Save();
  EXPECT_EQ(t.dir.Read("new.bin"), "old");
  EXPECT_TRUE(fs::exists(t.dir.File("NEW.BIN")));
}

TEST(SaveImage, EscOrAnEmptyNameSavesNothing) {
  struct Case {
    std::vector<KeyCode> keys;
    const char* row24;
  };
  // Esc leaves at the format question, in the middle of a name, and at the name after the two ANSI
  // questions, and row 24 ends up empty. A name of one blank is trimmed to nothing, which counts
  // as an abort and is reported as one.
  const Case cases[] = {
      {{Esc}, ""},
      {{Char('B'), Char('X'), Esc}, ""},
      {{Char('A'), Enter, Enter, Esc}, ""},
      {{Char('B'), Text("  ")[0], Enter}, "Saving Process Aborted."},
  };
  for (const Case& c : cases) {
    SaveSession t;
    t.Put(1, 1, 'A', 0x0E);
    t.s.state.Modified = true;
    t.keys.Type(c.keys);
    t.Save();
    EXPECT_EQ(t.RowTrimmed(24), c.row24);
    EXPECT_TRUE(t.keys.Empty());
    EXPECT_TRUE(t.s.state.Modified);
    EXPECT_EQ(t.s.state.CurrentFileName, "");
    EXPECT_EQ(std::distance(fs::directory_iterator(t.dir.path()), fs::directory_iterator()), 0);
  }
}

TEST(SaveImage, AnUnwritablePathChangesNothing) {
  SaveSession t;
  t.Put(1, 1, 'A', 0x0E);
  t.s.state.Modified = true;
  t.keys.Type(Char('B'));
  // The directory does not exist, so the file cannot be created.
  t.keys.Type(Text("nodir/x\r"));
  t.Save();
  EXPECT_EQ(t.RowTrimmed(24),
            "Unable to Write to File.  Invalid Path/Filename or It's Being Used.");
  EXPECT_TRUE(t.s.state.Modified);
  EXPECT_EQ(t.s.state.CurrentFileName, "");
}

TEST(SaveImage, AFifoInTheFilesPlaceFailsAtOnce) {
  SaveSession t;
  // Opening a FIFO for writing normally blocks until a reader appears, so a plain open would hang
  // the save here.
  mkfifo(t.dir.File("PIPE.BIN").c_str(), 0600);
  t.Put(1, 1, 'A', 0x0E);
  t.s.state.Modified = true;
  t.keys.Type(Char('B'));
  t.keys.Type(Text("PIPE\r"));
  t.keys.Type(Char('y'));  // it exists: overwrite
  // The call is given a time limit, and an empty result fails the comparison below. Modified
  // travels back inside the returned text, so one comparison covers the report and the flag.
  const std::optional<std::string> outcome = RunWithin(kCallBound, [&] {
    t.Save();
    return t.RowTrimmed(24) + (t.s.state.Modified ? " (modified)" : "");
  });
  EXPECT_EQ(outcome,
            "Unable to Write to File.  Invalid Path/Filename or It's Being Used. (modified)");
  // The FIFO must still be there, not replaced by an ordinary file.
  EXPECT_TRUE(fs::is_fifo(t.dir.File("PIPE.BIN")));
}

TEST(SaveImage, AFullDiskLeavesTheOldFileWholeAndTheStateUnchanged) {
  SaveSession t;
  const std::string old(100, 'o');
  t.dir.Write("FULL.BIN", old);
  for (int y = 1; y <= 50; ++y) t.Put(1, y, 'A', 0x0E);  // 8000 bytes as Binary
  t.s.state.Modified = true;
  t.s.state.CurrentFileName = t.dir.File("FULL.BIN");
  t.keys.Type({Char('B'), Enter, Char('Y')});
  // The size limit applies to a whole process, so the save runs in a child and the parent can go
  // on writing files.
  pid_t child = fork();
  if (child == 0) {
    // By default this signal ends the process. When it is ignored, the write past the limit fails
    // with an error that the save can report.
    std::signal(SIGXFSZ, SIG_IGN);
    // 4000 bytes is half of what the image needs, so the write fails partway through.
    rlimit limit{4000, 4000};
    setrlimit(RLIMIT_FSIZE, &limit);
    t.Save();
    const bool reported =
        t.RowTrimmed(24) == "Unable to Write to File.  Invalid Path/Filename or It's Being Used.";
    // The result goes back as the exit status, since a failed expectation in the child would not
    // reach the parent. _exit runs no destructors, so the child leaves the session's directory for
    // the parent to inspect.
    _exit(reported && t.s.state.Modified ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(t.dir.Read("FULL.BIN"), old);
  // FULL.BIN is the one entry, so the failed attempt left no partial file beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(t.dir.path()), fs::directory_iterator()), 1);
}

// These depend on the text encoder's bytes.
TEST(SaveImage, TextFormatsWriteTheEncodersBytes) {
  struct Case {
    std::vector<KeyCode> keys;
    const char* file;
    std::string bytes;
  };
  // 0x0E is background 0 with foreground 14 and 0x1F is background 1 with foreground 15; pipe
  // writes backgrounds as 16 and up, giving |16|14 and |17|15. In ANSI the second code omits the 1
  // because bright is already on.
  const Case cases[] = {
      {{Char('K'), Char('N')}, "X.ASC", "|16|14A|17|15B|16\r\n"},
      {{Char('K'), Char('Y')}, "X.ASC", "%CL|16|14A|17|15B|16\r\n"},
      {{Char('A'), Char('N'), Enter}, "X.ANS", "\x1B[0;1;33mA\x1B[37;44mB\x1B[0m\r\n"},
      {{Char('C')}, "X.TXT", "AB\r\n"},
  };
  for (const Case& c : cases) {
    SaveSession t;
    t.Put(1, 1, 'A', 0x0E);
    t.Put(2, 1, 'B', 0x1F);
    t.keys.Type(c.keys);
    t.keys.Type(Text("X\r"));
    t.Save();
    EXPECT_EQ(t.dir.Read(c.file), c.bytes) << c.file;
    EXPECT_EQ(t.RowTrimmed(24), std::string(c.file) + " saved using 1 line<s>");
  }
}

TEST(SaveImage, ReportsACursorPositionTheAnsiFileCannotReach) {
  // The file ends at row 1, so row 1 can be reached but row 30 lies below the end.
  for (int cursorY : {1, 30}) {
    SaveSession t;
    t.Put(1, 1, 'A', 0x0E);
    t.s.state.CursorY = cursorY;
    t.keys.Type({Char('A'), Char('N'), Char('Y')});
    t.keys.Type(Text("X\r"));
    t.Save();
    EXPECT_EQ(t.RowTrimmed(24),
              cursorY == 1 ? "X.ANS saved using 1 line<s>"
                           : "X.ANS saved using 1 line<s> -- Unable to Save Cursor Position");
  }
}

TEST(SaveImage, ALongNameGivesWayToTheRestOfTheReport) {
  struct Case {
    int width, height;
    std::vector<KeyCode> keys;
    const char* extension;
    const char* rest;
  };
  // The first report would need 44 columns for the name and 47 for the rest, 91 in all, so the
  // name is cut to keep it within one row.
  const Case cases[] = {
      {80, 200, {Char('B')}, ".BIN", " saved using 200 line<s> and a Block Size of 80"},
      {80,
       200,
       {Char('A'), Char('N'), Char('Y')},
       ".ANS",
       " saved using 200 line<s> -- Unable to Save Cursor Position"},
      {160, 10000, {Char('B')}, ".BIN", " saved using 10000 line<s> and a Block Size of 160"},
      {160,
       10000,
       {Char('A'), Char('N'), Char('Y')},
       ".ANS",
       " saved using 10000 line<s> -- Unable to Save Cursor Position"},
  };
  for (const Case& c : cases) {
    SaveSession t;
    t.s.image = ImageBuffer(c.width, c.height);
    // One character in each row makes the line count equal to the height of the image.
    for (int y = 1; y <= c.height; ++y) t.Put(1, y, 'A', 0x0E);
    t.s.state.CursorY = 1;  // too far above the end of the file for the ANSI cursor
    const std::string name = std::string(40, 'N') + c.extension;
    t.keys.Type(c.keys);
    t.keys.Type(Text(name + "\r"));
    SaveWholeImage(t.s);
    // The cut affects the report alone; the file has its full name.
    EXPECT_TRUE(fs::exists(t.dir.File(name)));
    EXPECT_TRUE(t.RowTrimmed(24).ends_with(std::string(1, kCutMark) + c.rest)) << t.Row(24);
    EXPECT_EQ(t.RowTrimmed(25), "");
  }
}

TEST(ExitDialogue, SavesTheUnsavedImageBeforeLeaving) {
  SaveSession t;
  t.Put(1, 1, 'A', 0x0E);
  t.s.state.Modified = true;
  t.s.state.QuitRequested = true;
  // The first Enter accepts the exit dialogue's offer to save, and the keys after it go to the
  // save's own questions.
  t.keys.Type({Enter, Char('B')});
  t.keys.Type(Text("EXIT\r"));
  t.keys.Type(Enter);
  ExitDialogue(t.s);
  EXPECT_EQ(t.dir.Read("EXIT.BIN"), CellBytes(t.s.image, 1, 1, 80, 1));
  EXPECT_EQ(t.s.state.CurrentFileName, t.dir.File("EXIT.BIN"));
  EXPECT_FALSE(t.s.state.Modified);
  // A successful save does not cancel the request to quit.
  EXPECT_TRUE(t.s.state.QuitRequested);
}

}  // namespace
}  // namespace vantorel::testing
