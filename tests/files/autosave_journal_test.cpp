#include "files/autosave_journal.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "codecs/journal.h"
#include "editor/changes.h"
#include "platform/files.h"
#include "platform/process.h"
#include "support/script.h"

namespace vantorel::testing {
namespace {

namespace fs = std::filesystem;

// Above the largest process id Linux hands out: no process runs with it.
constexpr int kGonePid = 4194305;

struct JournalSession : ScriptedSession {
  JournalSession() { s.stateDir = dir.File("state/vantorel/"); }
  std::string Journal(const std::string& file, int pid = ProcessId()) const {
    return s.stateDir + JournalName(file, pid);
  }
};

TEST(JournalName, TheFilesNameAndTheProcess) {
  EXPECT_EQ(JournalName("/art/LOGO.ANS", 42), "LOGO.42.journal");
  EXPECT_EQ(JournalName("", 7), "untitled.7.journal");
}

// Written while there are unsaved changes, under the current file's name; gone once there
// are none, and on the clean exit.
TEST(AutosaveJournal, FollowsTheUnsavedChanges) {
  JournalSession t;
  {
    AutosaveJournal journal(t.s, 0);
    EXPECT_EQ(journal.Tick(), -1);  // nothing unsaved: nothing written
    t.s.image.At(3, 2) = Cell{'X', 0x4E};
    t.s.state.Modified = true;
    EXPECT_EQ(journal.Tick(), -1);
  }  // the writer done
  const std::optional<JournalContent> written = DecodeJournal(ReadFile(t.Journal("")).value_or(""));
  ASSERT_TRUE(written);
  EXPECT_EQ(written->Image, t.s.image);
  EXPECT_EQ(t.s.journalFile, t.Journal(""));

  {
    AutosaveJournal journal(t.s, 0);
    t.s.state.CurrentFileName = t.dir.File("PIC.ANS");  // saved as: the journal follows
    journal.Tick();
  }
  EXPECT_FALSE(fs::exists(t.Journal("")));
  EXPECT_EQ(DecodeJournal(ReadFile(t.Journal("PIC.ANS")).value_or(""))->FileName,
            t.dir.File("PIC.ANS"));
  {
    AutosaveJournal journal(t.s, 0);
    t.s.state.Modified = false;  // saved
    journal.Tick();
  }
  EXPECT_FALSE(fs::exists(t.Journal("PIC.ANS")));

  AutosaveJournal journal(t.s, 0);
  t.s.state.Modified = true;
  journal.Tick();
  journal.Remove();
  EXPECT_FALSE(fs::exists(t.Journal("PIC.ANS")));
  EXPECT_EQ(t.s.journalFile, "");
}

// After the first copy only the rows reported changed go over (a cell changed unreported
// stays out); a new size goes whole.
TEST(AutosaveJournal, HandsOverTheChangedRows) {
  JournalSession t;
  auto written = [&] {
    return DecodeJournal(ReadFile(t.Journal("")).value_or("")).value_or(JournalContent{}).Image;
  };
  {
    AutosaveJournal journal(t.s, 0);
    t.s.image.At(1, 1) = Cell{'A', 0x1F};
    ImageRowsChanged(t.s, 1, 1);
    journal.Tick();
    t.s.image.At(5, 7) = Cell{'B', 0x2E};
    t.s.image.At(9, 9) = Cell{'C', 0x3D};
    t.s.image.At(3, 3) = Cell{'U', 0x07};  // not reported
    ImageRowsChanged(t.s, 7, 9);
    journal.Tick();
    t.s.image.At(80, 200) = Cell{'D', 0x4C};
    ImageRowsChanged(t.s, 200, 200);
    journal.Tick();
  }
  ImageBuffer expected = t.s.image;
  expected.At(3, 3) = Cell{};
  EXPECT_EQ(written(), expected);

  {
    AutosaveJournal journal(t.s, 0);
    journal.Tick();
    t.s.image.Resize(100, 50, Cell{});
    WholeImageChanged(t.s);
    journal.Tick();
    t.s.image.At(100, 50) = Cell{'E', 0x5B};
    ImageRowsChanged(t.s, 50, 50);
    journal.Tick();
  }
  EXPECT_EQ(written(), t.s.image);
}

// No more often than the interval: a change within it waits for the rest of it.
TEST(AutosaveJournal, WaitsOutTheInterval) {
  JournalSession t;
  AutosaveJournal journal(t.s, 60000);
  t.s.state.Modified = true;
  EXPECT_EQ(journal.Tick(), -1);  // the first change at once
  t.s.image.At(1, 1) = Cell{'Y', 0x07};
  const int wait = journal.Tick();
  EXPECT_GT(wait, 59000);
  EXPECT_LE(wait, 60000);
}

// Journals of processes that ended, newest first: D deletes, N keeps, Y restores the image
// as an unsaved one with its file name and ends the offers.
TEST(OfferJournals, EachLeftJournalIsOfferedNewestFirst) {
  JournalSession t;
  fs::create_directories(t.s.stateDir);
  ImageBuffer old(81, 3), newer(160, 30), newest(80, 25);
  old.At(1, 1) = Cell{'O', 0x07};
  newer.At(160, 30) = Cell{'N', 0x1E};
  newer.SetIce(true);
  newest.At(2, 2) = Cell{'W', 0x0C};
  const std::string paths[] = {t.Journal("OLD.ANS", kGonePid), t.Journal("NEWER.BIN", kGonePid),
                               t.Journal("", kGonePid)};
  const ImageBuffer* images[] = {&old, &newer, &newest};
  const std::string names[] = {"/art/OLD.ANS", "/art/NEWER.BIN", ""};
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(WriteFile(paths[i], EncodeJournal({names[i], *images[i]})));
    fs::last_write_time(paths[i], fs::file_time_type::clock::now() - std::chrono::hours(3 - i));
  }
  const std::string mine = t.Journal("MINE.ANS");  // a running process's: not offered
  ASSERT_TRUE(WriteFile(mine, EncodeJournal({"MINE.ANS", newest})));

  t.keys.Type({Char('d'), Char('y')});
  t.s.state.DrawnTop = 1;
  OfferJournals(t.s);
  EXPECT_TRUE(t.keys.Empty());
  EXPECT_FALSE(fs::exists(paths[2]));  // the newest, deleted
  EXPECT_FALSE(fs::exists(paths[1]));  // restored: this process journals it anew
  EXPECT_TRUE(fs::exists(paths[0]));   // never offered: kept
  EXPECT_TRUE(fs::exists(mine));
  EXPECT_EQ(t.s.image, newer);
  EXPECT_EQ(t.s.state.CurrentFileName, "/art/NEWER.BIN");
  EXPECT_TRUE(t.s.state.Modified);

  t.keys.Type(Char('n'));
  OfferJournals(t.s);
  EXPECT_TRUE(fs::exists(paths[0]));
  EXPECT_TRUE(t.RowTrimmed(24).empty());
}

TEST(OfferJournals, ThePromptNamesTheDateAndTheFile) {
  JournalSession t;
  fs::create_directories(t.s.stateDir);
  const std::string path = t.Journal(std::string(70, 'L') + ".ANS", kGonePid);
  ASSERT_TRUE(WriteFile(path, EncodeJournal({"/art/" + std::string(70, 'L') + ".ANS", {}})));
  EXPECT_THROW(OfferJournals(t.s), ScriptExhausted);  // waiting for the answer
  const std::string row = t.RowTrimmed(24);
  EXPECT_TRUE(row.starts_with("Unsaved work from 20")) << row;
  EXPECT_TRUE(row.ends_with(").  Restore? (Y/N/D) : Yes")) << row;
  EXPECT_EQ(row.size(), 79u) << row;  // the name shortened to fit
}

}  // namespace
}  // namespace vantorel::testing
