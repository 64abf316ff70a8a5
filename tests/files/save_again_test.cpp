#include <gtest/gtest.h>

#include <filesystem>

#include "app/main_loop.h"
#include "codecs/encode_image.h"
#include "codecs/sauce.h"
#include "files/load_image.h"
#include "files/save_image.h"
#include "support/script.h"

namespace vantorel::testing {
namespace {

struct SaveAgainSession : ScriptedSession {
  ScopedCurrentDirectory here{dir.path()};
  // Writes `name` holding `bytes` and loads it as the command line does.
  void Load(const std::string& name, const std::string& bytes) {
    dir.Write(name, bytes);
    LoadImageFile(s, name);
  }
  void Change() {
    s.image.At(1, 2) = Cell{'Z', 0x1C};
    s.state.Modified = true;
  }
};

// Ctrl-S writes the current file in the format its name shows or, for a name that shows
// none, the one it was read as; with the settings' clear-screen default; asking nothing.
TEST(SaveAgain, WritesTheLoadedFileInItsFormatAtOnce) {
  struct Case {
    const char* name;
    std::string bytes;
    FileFormat format;
  };
  const Case cases[] = {
      {"LOGO.ANS", "\x1b[1;33mHi", FileFormat::Ansi},
      {"logo.asc", "|14Hi", FileFormat::Pipe},
      {"LOGO.BIN", std::string("H\x0Ei\x0E", 4), FileFormat::Binary},
      {"logo.art", "\x1b[1;33mHi", FileFormat::Ansi},  // read as ANSI
      {"notes.nfo", "Hi", FileFormat::Pipe},
      {"NOTES.TXT", "Hi", FileFormat::Ascii},
  };
  for (const Case& c : cases) {
    SaveAgainSession t;
    if (c.format == FileFormat::Binary) t.keys.Type(Enter);  // the block width
    t.Load(c.name, c.bytes);
    t.Change();
    DispatchKey(t.s, Ctrl('S'));
    EXPECT_TRUE(t.keys.Empty()) << c.name;
    EncodeRequest request = WholeImageRequest(t.s.image, c.format);
    request.ClearScreen = c.format == FileFormat::Pipe || c.format == FileFormat::Ansi;
    EXPECT_EQ(t.dir.Read(c.name), WholeImageBytes(t.s.image, request)) << c.name;
    EXPECT_EQ(t.RowTrimmed(24).substr(0, std::string(c.name).size() + 20),
              std::string(c.name) + " saved using 2 line<")
        << c.name;
    EXPECT_FALSE(t.s.state.Modified) << c.name;
  }
}

TEST(SaveAgain, KeepsTheSauceRecord) {
  SaveAgainSession t;
  SauceRecord record;
  record.Title = "Night";
  record.Author = "ann";
  record.TInfo1 = 80;
  t.Load("LOGO.ANS", "\x1b[1;33mHi" + SauceBytes(record));
  t.Change();
  SaveAgain(t.s);
  const std::optional<SauceRecord> saved = ReadSauce(t.dir.Read("LOGO.ANS"));
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->Title, "Night");
  EXPECT_EQ(saved->Author, "ann");
  EXPECT_EQ(saved->TInfo2, 2);  // the saved file's height
}

// After an Alt-S of the file, Ctrl-S repeats its format and answers; Alt-S still asks all.
TEST(SaveAgain, RepeatsTheAnswersOfTheLastAltS) {
  SaveAgainSession t;
  t.s.config.ClrscrOption = 1;
  t.s.image.At(1, 1) = Cell{'A', 0x0E};
  t.s.state.CursorY = 3;
  t.keys.Type({Char('A'), Char('n'), Char('y')});
  t.keys.Type(Text("ART.XYZ\r"));
  SaveWholeImage(t.s);
  ASSERT_TRUE(t.keys.Empty());
  t.Change();
  SaveAgain(t.s);
  EncodeRequest request = WholeImageRequest(t.s.image, FileFormat::Ansi);
  request.MoveCursor = true;
  request.CursorY = 3;
  EXPECT_EQ(t.dir.Read("ART.XYZ"), WholeImageBytes(t.s.image, request));
  EXPECT_FALSE(t.s.state.Modified);

  t.keys.Type(Char('B'));
  EXPECT_THROW(DispatchKey(t.s, Alt('S')), ScriptExhausted);
  EXPECT_EQ(t.RowTrimmed(24), "Enter Filename to save it as (Enter for ART.XYZ)");
}

// Without a current file Ctrl-S is Alt-S; after a block save, whose file holds only the
// block, it asks too before it writes the whole image there.
TEST(SaveAgain, AsksAsAltSDoesWhenThereIsNoCurrentWholeFile) {
  {
    SaveAgainSession t;
    t.s.image.At(1, 1) = Cell{'A', 0x0E};
    EXPECT_THROW(DispatchKey(t.s, Ctrl('S')), ScriptExhausted);
    EXPECT_EQ(t.RowTrimmed(24).substr(0, 28), "Save Screen in what format? ");
  }
  {
    SaveAgainSession t;
    t.s.image.At(1, 1) = Cell{'A', 0x0E};
    t.keys.Type({Char('B')});
    t.keys.Type(Text("PART\r"));
    SaveImage(t.s, 1, 1, 10, 1);
    EXPECT_EQ(t.s.state.CurrentFileName, "");  // a block save leaves the current file as it was
    EXPECT_THROW(SaveAgain(t.s), ScriptExhausted);
    EXPECT_EQ(t.RowTrimmed(24).substr(0, 28), "Save Screen in what format? ");
    EXPECT_EQ(t.dir.Read("PART.BIN").size(), 20u);
  }
}

// The questions that guard altered cells are still asked; No leaves the file as it was.
TEST(SaveAgain, AsksBeforeAlteringCells) {
  SaveAgainSession t;
  t.Load("logo.asc", "|14Hi");
  t.s.image.SetIce(true);
  t.s.image.At(1, 1) = Cell{'H', 0x9E};
  t.s.state.Modified = true;
  t.keys.Type(Enter);
  SaveAgain(t.s);
  EXPECT_TRUE(t.keys.Empty());
  EXPECT_EQ(t.RowTrimmed(24), "Saving Process Aborted.");
  EXPECT_EQ(t.dir.Read("logo.asc"), "|14Hi");
  EXPECT_TRUE(t.s.state.Modified);

  t.keys.Type(Char('y'));
  SaveAgain(t.s);
  EXPECT_FALSE(t.s.state.Modified);
  EXPECT_NE(t.dir.Read("logo.asc"), "|14Hi");
}

// Ctrl-S no longer types its character.
TEST(SaveAgain, CtrlSTypesNothing) {
  SaveAgainSession t;
  t.Load("LOGO.ANS", "Hi");
  DispatchKey(t.s, Ctrl('S'));
  EXPECT_EQ(t.s.image.At(1, 1).Char, 'H');
  EXPECT_EQ(t.s.state.CursorX, 1);
}

}  // namespace
}  // namespace vantorel::testing
