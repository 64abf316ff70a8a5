#include "app/emergency_save.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "codecs/sauce.h"
#include "editor/view.h"
#include "files/save_image.h"
#include "support/script.h"

namespace vantorel::testing {
namespace {

namespace fs = std::filesystem;

// Returns its argument so that a member can be initialised and its directory created in one
// expression. The reference may name a temporary, so the caller has to copy the string within the
// same full expression, as work and home do.
const std::string& Made(const std::string& dir) {
  fs::create_directory(dir);
  return dir;
}

// A modified image with text on rows 1 and 3, a working directory and a home directory of
// its own (HOME is put back afterwards).
struct RescueSession : ScriptedSession {
  // The members are initialised before this body runs, so home already exists when HOME is pointed
  // at it.
  RescueSession() {
    if (const char* old = std::getenv("HOME")) savedHome = old;
    setenv("HOME", home.c_str(), 1);
    s.image.At(1, 1) = Cell{'A', 0x1E};
    s.image.At(80, 3) = Cell{'Z', 0x0C};
    s.state.Modified = true;
  }
  ~RescueSession() {
    // An empty optional means HOME was unset before, which is a different state from HOME set to
    // an empty string, so it is unset again.
    if (savedHome) {
      setenv("HOME", savedHome->c_str(), 1);
    } else {
      unsetenv("HOME");
    }
  }
  // Declaration order matters: work has to be created before here enters it, and destruction runs
  // in reverse, so here goes before the base's directory object does.
  std::string work = Made(dir.File("work")), home = Made(dir.File("home"));
  std::optional<std::string> savedHome;
  ScopedCurrentDirectory here{work};
};

TEST(RescueUnsavedChanges, NamesTheFileForTheCurrentOneAndNeverReplacesAFile) {
  struct Case {
    const char* current;               // below the test's directory, "" for none
    std::vector<const char*> present;  // files there already
    const char* expected;              // below the test's directory
  };
  const Case cases[] = {
      {"", {}, "work/vantorel.save.bin"},
      {"work/PIC.ANS", {}, "work/PIC.save.bin"},
      {"work/old.pic.bin", {}, "work/old.save.bin"},
      {"work/PIC.ANS", {"work/PIC.save.bin", "work/PIC.save.1.bin"}, "work/PIC.save.2.bin"},
      {"", {"work/vantorel.save.bin"}, "work/vantorel.save.1.bin"},
      {"work/gone/PIC.ANS", {}, "home/PIC.save.bin"},  // the directory cannot be written
      {"work/gone/PIC.ANS", {"home/PIC.save.bin"}, "home/PIC.save.1.bin"},
  };
  for (const Case& c : cases) {
    RescueSession t;
    if (*c.current) t.s.state.CurrentFileName = t.dir.File(c.current);
    for (const char* name : c.present) t.dir.Write(name, "kept");
    const std::string expected = t.dir.File(c.expected);
    EXPECT_EQ(RescueUnsavedChanges(t.s), "unsaved changes written to " + expected) << c.current;
    EXPECT_TRUE(fs::is_regular_file(expected)) << c.expected;
    for (const char* name : c.present) EXPECT_EQ(t.dir.Read(name), "kept") << name;
  }
}

TEST(RescueUnsavedChanges, ABareNameIsBesideItInTheWorkingDirectory) {
  RescueSession t;
  t.s.state.CurrentFileName = "LOGO.ANS";
  EXPECT_EQ(RescueUnsavedChanges(t.s),
            "unsaved changes written to " + t.dir.File("work/LOGO.save.bin"));
}

// The file holds what the save command writes for the whole image in Binary: the rows down
// to the last non-blank one, then the SAUCE record when the image has one or is iCE.
TEST(RescueUnsavedChanges, WritesTheImageAsTheBinarySaveDoes) {
  // Four combinations: only the one with neither iCE nor a record yields a file of bare cells.
  for (bool ice : {false, true})
    for (bool record : {false, true}) {
      RescueSession t;
      t.s.image.SetIce(ice);
      SauceRecord credits;
      credits.Title = "Night";
      credits.Author = "ann";
      if (record) t.s.image.SetSauce(credits);
      t.keys.Type(Char('B'));
      t.keys.Type(Text("SAVED\r"));
      SaveWholeImage(t.s);
      // Set again whatever the save left behind, because an unmodified image is not rescued.
      // Clearing the file name then gives the default name vantorel.save.bin instead of one based
      // on the saved file.
      t.s.state.Modified = true;
      t.s.state.CurrentFileName = "";

      ASSERT_NE(RescueUnsavedChanges(t.s), "");
      const std::string rescued = t.dir.Read("work/vantorel.save.bin");
      const std::string saved = t.dir.Read("work/SAVED.BIN");
      EXPECT_EQ(rescued.substr(0, SauceStart(rescued)), saved.substr(0, SauceStart(saved)));
      // The expected cells are built by hand as character and attribute pairs. The last non-blank
      // cell is the Z on row 3, so this is 3 * 80 * 2 = 480 bytes.
      std::string cells;
      for (int y = 1; y <= 3; ++y)
        for (int x = 1; x <= 80; ++x)
          cells += {static_cast<char>(t.s.image.At(x, y).Char),
                    static_cast<char>(t.s.image.At(x, y).Attr)};
      const std::optional<SauceRecord> sauce = ReadSauce(rescued);
      ASSERT_EQ(sauce.has_value(), ice || record) << ice << record;
      if (!sauce) {
        EXPECT_EQ(rescued, cells);
        continue;
      }
      // One byte, 0x1A, separates the cells from what follows. The record's FileSize is still 480,
      // since it counts the cells without that byte.
      EXPECT_EQ(rescued.substr(0, cells.size() + 1), cells + "\x1a");
      EXPECT_EQ(*sauce, *ReadSauce(saved)) << ice << record;
      EXPECT_EQ(sauce->Title, record ? "Night" : "");
      EXPECT_EQ(sauce->DataType, kSauceBinaryText);
      EXPECT_EQ(sauce->FileSize, cells.size());
      EXPECT_EQ(SauceIce(*sauce), ice);
    }
}

TEST(RescueUnsavedChanges, LeavesNoFileWithoutChangesWorthAFile) {
  RescueSession unmodified;
  unmodified.s.state.Modified = false;
  EXPECT_EQ(RescueUnsavedChanges(unmodified.s), "");

  // Both sessions live at once, so this one saves the first one's home as the old HOME. Reverse
  // destruction then unwinds the two changes correctly.
  RescueSession blank;
  ClearImage(blank.s);
  // Set after clearing, so that the blank image is the only reason left for writing nothing.
  blank.s.state.Modified = true;
  EXPECT_EQ(RescueUnsavedChanges(blank.s), "");

  for (const RescueSession* t : {&unmodified, &blank}) {
    EXPECT_TRUE(fs::is_empty(t->work));
    EXPECT_TRUE(fs::is_empty(t->home));
  }
}

TEST(RescueUnsavedChanges, SaysSoWhenNoPlaceTakesTheFile) {
  RescueSession t;
  t.s.state.CurrentFileName = t.dir.File("work/gone/PIC.ANS");
  setenv("HOME", t.dir.File("no-home").c_str(), 1);
  t.dir.Write("PIC.7.journal", "the work");
  t.s.journalFile = t.dir.File("PIC.7.journal");
  EXPECT_EQ(RescueUnsavedChanges(t.s), "unsaved changes could not be written");
  EXPECT_TRUE(fs::is_empty(t.work));
  EXPECT_TRUE(fs::exists(t.s.journalFile));  // the work is still there
}

TEST(RescueUnsavedChanges, TheJournalGoesOnceTheImageIsWritten) {
  RescueSession t;
  t.dir.Write("untitled.7.journal", "the work");
  t.s.journalFile = t.dir.File("untitled.7.journal");
  EXPECT_NE(RescueUnsavedChanges(t.s), "unsaved changes could not be written");
  EXPECT_FALSE(fs::exists(t.s.journalFile));
}

}  // namespace
}  // namespace vantorel::testing
