#include "config/config_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "codecs/text_lines.h"
#include "support/file_size_limit.h"
#include "support/script.h"
#include "support/time_bound.h"
#include "support/unprivileged.h"

namespace vantorel::testing {
namespace {

// The order matters: it is the order in which a save appends settings that the file lacks.
const std::string kDefaultLines =
    "DefaultSaveType=1\r\nDefaultAttr=15\r\nClrscrOption=1\r\nAskSaveChange=1\r\n"
    "ShowFileName=1\r\nBackSpaceWrap=0\r\nWholeWindow=1\r\nMouse=1\r\n"
    "DefaultMCIFile=DEFAULT.MCI\r\nPalette=VGA\r\n";

// Replaces the file and loads it. The result is a copy, so one session can serve several calls in
// a row.
Config Loaded(ScriptedSession& t, const std::string& ini) {
  t.dir.Write("VANTOREL.INI", ini);
  t.s.config.DefaultAttr = 99;  // LoadConfig starts from the defaults
  LoadConfig(t.s);
  return t.s.config;
}

TEST(LoadConfig, DefaultsWithoutAFile) {
  ScriptedSession t;
  // Set away from its default, so the 1 expected below proves that loading resets settings even
  // without a file.
  t.s.config.ShowFileName = 0;
  LoadConfig(t.s);
  const Config defaults;
  EXPECT_EQ(t.s.config.DefaultSaveType, defaults.DefaultSaveType);
  EXPECT_EQ(t.s.config.DefaultAttr, 15);
  EXPECT_EQ(t.s.config.ShowFileName, 1);
  EXPECT_EQ(t.s.config.BackSpaceWrap, 0);
  EXPECT_EQ(t.s.config.DefaultMCIFile, "DEFAULT.MCI");
  EXPECT_FALSE(std::filesystem::exists(t.dir.File("VANTOREL.INI")));  // none is created
  // The tables agree with the record's own defaults.
  const Config table = DefaultConfig();
  // Field is a pointer to member, so table.*setting.Field reads the setting that this table entry
  // stands for.
  for (const NumericSetting& setting : NumericSettings)
    EXPECT_EQ(table.*setting.Field, defaults.*setting.Field) << setting.Key;
  EXPECT_EQ(table.DefaultMCIFile, defaults.DefaultMCIFile);
}

// A VANTOREL.INI that is a FIFO or a link to a device holds no settings and is never
// written to: neither start-up nor the update waits on it or reads it without end.
TEST(LoadConfig, WhatIsNoRegularFileHoldsTheDefaults) {
  for (bool fifo : {true, false}) {
    ScriptedSession t;
    const std::string ini = t.dir.File("VANTOREL.INI");
    if (fifo)
      mkfifo(ini.c_str(), 0600);
    else
      std::filesystem::create_symlink("/dev/zero", ini);
    // The lambda returns all it saw as one string, and an empty optional would not equal the
    // expected text. The loaded value is taken before SaveConfig runs, and the cursor is set first
    // so that the message lands on row 24.
    const std::optional<std::string> outcome = RunWithin(kCallBound, [&] {
      t.s.config.DefaultAttr = 99;
      LoadConfig(t.s);
      const int loaded = t.s.config.DefaultAttr;
      t.console.GotoXY(1, 24);
      SaveConfig(t.s);
      return std::to_string(loaded) + " " + t.RowTrimmed(24);
    });
    EXPECT_EQ(outcome, "15 Unable to Update VANTOREL.INI!") << fifo;
    EXPECT_EQ(std::filesystem::is_fifo(ini), fifo);
  }
}

TEST(LoadConfig, ValidLinesApply) {
  struct Case {
    const char* ini;
    int Config::*field;
    int expected;
  };
  const Case cases[] = {
      {"DefaultAttr=31", &Config::DefaultAttr, 31},
      {"   DefaultAttr   =   31   ", &Config::DefaultAttr, 31},
      {"DEFAULTATTR=31", &Config::DefaultAttr, 31},
      {"defaultattr=$1F", &Config::DefaultAttr, 31},
      {"DefaultAttr=128", &Config::DefaultAttr, 15},
      {"DefaultAttr=abc", &Config::DefaultAttr, 15},
      {"DefaultAttr=", &Config::DefaultAttr, 15},
      {"DefaultAttr=15 ;comment", &Config::DefaultAttr, 15},
      {"DefaultAttr=-1", &Config::DefaultAttr, 15},
      {"\tDefaultAttr=31", &Config::DefaultAttr, 15},
      {";DefaultAttr=31", &Config::DefaultAttr, 15},
      {"DefaultSaveType=0", &Config::DefaultSaveType, 1},
      {"DefaultSaveType=7", &Config::DefaultSaveType, 1},
      {"DefaultSaveType=6", &Config::DefaultSaveType, 6},
      {"DefaultSaveType=4", &Config::DefaultSaveType, 4},
      {"ShowFileName=2", &Config::ShowFileName, 1},
      {"ShowFileName=0", &Config::ShowFileName, 0},
      {"BackSpaceWrap=1", &Config::BackSpaceWrap, 1},
      {"Mouse=0", &Config::Mouse, 0},
      {"Mouse=2", &Config::Mouse, 1},
      // The last valid line wins; an invalid later one does not undo it.
      {"DefaultAttr=20\r\nDefaultAttr=30\r\nDefaultAttr=300", &Config::DefaultAttr, 30},
      // Files with LF-only or CR-only line ends are read line by line.
      {"ClrscrOption=0\nDefaultAttr=31\n", &Config::DefaultAttr, 31},
      {"ClrscrOption=0\rDefaultAttr=31\r", &Config::DefaultAttr, 31},
  };
  for (const Case& c : cases) {
    ScriptedSession t;
    EXPECT_EQ(Loaded(t, c.ini).*c.field, c.expected) << c.ini;
  }
}

TEST(LoadConfig, TextSetting) {
  ScriptedSession t;
  EXPECT_EQ(Loaded(t, "DefaultMCIFile = my.mci ").DefaultMCIFile, "MY.MCI");
  EXPECT_EQ(Loaded(t, "DefaultMCIFile=" + std::string(60, 'a')).DefaultMCIFile,
            std::string(50, 'A'));
  // An empty text is a value of its own and replaces the default, unlike an empty number or
  // palette, which is passed over.
  EXPECT_EQ(Loaded(t, "DefaultMCIFile=").DefaultMCIFile, "");
  EXPECT_EQ(Loaded(t, "DefaultMCIFile=A=B;C").DefaultMCIFile, "A=B;C");
  // A space where the value is cut is trimmed too: the value reads back the same after a save.
  EXPECT_EQ(Loaded(t, "DefaultMCIFile=" + std::string(49, 'a') + " b").DefaultMCIFile,
            std::string(49, 'A'));
}

// The palette takes only its two values, in any case, and keeps them spelled as listed.
TEST(LoadConfig, PaletteIsVgaOrTerminal) {
  ScriptedSession t;
  EXPECT_EQ(Loaded(t, "").Palette, "VGA");
  EXPECT_EQ(Loaded(t, "Palette = terminal").Palette, "Terminal");
  EXPECT_EQ(Loaded(t, "Palette=TERMINAL\r\nPalette=vga").Palette, "VGA");
  // The unknown name is skipped, so the valid line before it stands.
  EXPECT_EQ(Loaded(t, "Palette=Terminal\r\nPalette=xterm").Palette, "Terminal");
  EXPECT_EQ(Loaded(t, "Palette=").Palette, "VGA");
}

// Settings written back read the same (a case the settings fuzzer found: a text value cut at
// a space).
TEST(ApplySettings, SavedSettingsReadBackTheSame) {
  // In the first text the value has 3 + 36 + 1 + 7 + 2 = 49 characters before its space, so the
  // cut at 50 falls just after that space. The zero bytes survive because the literal is joined to
  // a std::string of known length.
  const std::string texts[] = {
      "DefaultMCIFile=myS" + std::string(36, '\0') + "h\xff\xff\xff\xff\xff\xff\xffow Fide",
      "DefaultAttr=$7F\r\nDefaultMCIFile=  a=b  \r\nColour=3",
      ";only\r\n;comments",
  };
  for (const std::string& text : texts) {
    Config config = DefaultConfig();
    ApplySettings(config, text);
    Config reloaded = DefaultConfig();
    // Reloading starts from fresh defaults, so a changed setting that the written text lost would
    // show as a difference.
    ApplySettings(reloaded, UpdatedSettingsText(config, text));
    for (const NumericSetting& setting : NumericSettings)
      EXPECT_EQ(reloaded.*setting.Field, config.*setting.Field) << setting.Key;
    EXPECT_EQ(reloaded.DefaultMCIFile, config.DefaultMCIFile);
  }
}

// A CharSetN line holds ten codes 0..255; any other is ignored and leaves the set built in.
TEST(LoadConfig, CharSetLines) {
  const std::array<uint8_t, 10> mine = {219, 178, 177, 176, 32, 124, 13, 0, 254, 250};
  const std::string valid = "CharSet6=219,178,177,176,32,124,13,0,254,250";
  ScriptedSession t;
  EXPECT_EQ(Loaded(t, valid).CharSets[5], mine);
  EXPECT_EQ(Loaded(t, "charset1 = 0, 1,2,3,4,5,6,7,8,255").CharSets[0],
            (std::array<uint8_t, 10>{0, 1, 2, 3, 4, 5, 6, 7, 8, 255}));
  const char* invalid[] = {
      "CharSet6=1,2,3,4,5,6,7,8,9",        // nine codes
      "CharSet6=1,2,3,4,5,6,7,8,9,10,11",  // eleven
      "CharSet6=1,2,3,4,5,6,7,8,9,256",    // past 255
      "CharSet6=1,2,3,4,5,6,7,8,9,-1",     // negative
      "CharSet6=1,2,3,4,5,6,7,8,9,",       // an empty code
      "CharSet6=1,2,3,4,5,6,7,8,9,x",      // no number
      "CharSet0=1,2,3,4,5,6,7,8,9,10",     // no such set
      "CharSet16=1,2,3,4,5,6,7,8,9,10",    // no such set
      "CharSetA=1,2,3,4,5,6,7,8,9,10",     // no number
  };
  for (const char* line : invalid) {
    const Config c = Loaded(t, line);
    EXPECT_EQ(c.CharSets, kBuiltInCharSets) << line;
  }
}

// Only changed sets are written, each once, in place of their old line; a set back as built
// in loses its line.
TEST(UpdatedSettingsText, WritesTheChangedSets) {
  Config config = DefaultConfig();
  config.CharSets[5] = {219, 178, 177, 176, 32, 124, 13, 0, 254, 250};
  config.CharSets[14][0] = 'A';
  const std::string old =
      ";top\r\nCharSet15=1,2,3,4,5,6,7,8,9,10\r\nCharSet2=1,2,3,4,5,6,7,8,9,10\r\n"
      "CharSet15=1,2,3,4,5,6,7,8,9,10\r\n";
  const std::string text = UpdatedSettingsText(config, old);
  EXPECT_TRUE(
      text.starts_with(";top\r\nCharSet15=65,148,149,162,167,150,129,151,163,154\r\n"
                       "DefaultSaveType=1\r\n"))
      << text;
  EXPECT_TRUE(text.ends_with("Palette=VGA\r\nCharSet6=219,178,177,176,32,124,13,0,254,250\r\n"))
      << text;
  Config reloaded = DefaultConfig();
  ApplySettings(reloaded, text);
  EXPECT_EQ(reloaded.CharSets, config.CharSets);
}

TEST(SplitSetting, CutsAtTheFirstEquals) {
  using Split = std::pair<std::string, std::string>;
  EXPECT_EQ(SplitSetting(" Key = a=b "), (Split{"KEY", "A=B"}));
  // Without an equals sign the key is empty and the whole line becomes the value, so it cannot
  // match a setting.
  EXPECT_EQ(SplitSetting("no equals"), (Split{"", "NO EQUALS"}));
  EXPECT_EQ(SplitSetting("=x"), (Split{"", "X"}));
}

// Saves from a given file (or none) with DefaultAttr 31 and returns the new file.
std::string SavedFrom(ScriptedSession& t, const std::string* ini) {
  if (ini) t.dir.Write("VANTOREL.INI", *ini);
  // Differs from the default 15 and is set without loading the file, so a 31 in the result comes
  // from memory, whatever the file said.
  t.s.config.DefaultAttr = 31;
  SaveConfig(t.s);
  return t.dir.Read("VANTOREL.INI");
}

TEST(SaveConfig, CreatesTheFileWithItsHeader) {
  ScriptedSession t;
  const std::string saved = SavedFrom(t, nullptr);
  const std::vector<std::string> lines = SplitTextLines(saved);
  // the header, the numbers, the MCI file and the palette
  ASSERT_EQ(lines.size(), 4 + std::size(NumericSettings) + 2);
  EXPECT_EQ(lines[0], ";Vantorel Configuration File");
  EXPECT_TRUE(lines[1].starts_with(";") && lines[2].starts_with(";"));
  EXPECT_EQ(lines[3], ";");
  std::string expected = kDefaultLines;
  // 14 is the length of "DefaultAttr=15".
  expected.replace(expected.find("DefaultAttr=15"), 14, "DefaultAttr=31");
  EXPECT_EQ(saved, NewSettingsHeader() + expected);
  // The file is first created with the header alone and then updated, so the backup holds just
  // that header.
  EXPECT_EQ(t.dir.Read("VANTOREL.IN~"), NewSettingsHeader());
  EXPECT_FALSE(std::filesystem::exists(t.dir.File("VANTOREL.INW")));
  // A failure message holds for 1500 ms on the scripted clock; zero means that none was shown.
  EXPECT_EQ(t.keys.elapsedMs, 0);
}

TEST(SaveConfig, RewritesTheFileKeepingItsOrder) {
  struct Case {
    const char* name;
    std::string ini;
    std::string expected;
  };
  // In the second case the indented comment loses its outer spaces, known keys get their listed
  // spelling, and both DefaultAttr lines stay and take the value 31. Colour, the line without an
  // equals sign and the comment behind a tab are dropped, and the settings not yet seen follow in
  // default order. Line ends become CR LF throughout, and the long comment keeps its semicolon and
  // 254 letters.
  const Case cases[] = {
      {"only comments", "; mine\r\n\r\n;x\r\n",
       "; mine\r\n\r\n;x\r\n" +
           [] {
             std::string d = kDefaultLines;
             return d.replace(d.find("DefaultAttr=15"), 14, "DefaultAttr=31");
           }()},
      {"values and keys rewritten, unknown lines dropped, missing appended",
       "   ;indented comment   \r\nshowfilename = 1\r\nColour=3\r\nno equals\r\n\t;tab\r\n"
       "defaultattr=7\r\nDefaultAttr=8\r\n",
       ";indented comment\r\nShowFileName=1\r\nDefaultAttr=31\r\nDefaultAttr=31\r\n"
       "DefaultSaveType=1\r\nClrscrOption=1\r\nAskSaveChange=1\r\nBackSpaceWrap=0\r\n"
       "WholeWindow=1\r\nMouse=1\r\nDefaultMCIFile=DEFAULT.MCI\r\nPalette=VGA\r\n"},
      {"LF-only lines stay lines", ";a\n;b\nDefaultAttr=1\n",
       ";a\r\n;b\r\nDefaultAttr=31\r\nDefaultSaveType=1\r\nClrscrOption=1\r\nAskSaveChange=1\r\n"
       "ShowFileName=1\r\nBackSpaceWrap=0\r\nWholeWindow=1\r\nMouse=1\r\n"
       "DefaultMCIFile=DEFAULT.MCI\r\nPalette=VGA\r\n"},
      {"a long comment is cut at 255", ";" + std::string(300, 'c') + "\r\n" + kDefaultLines,
       ";" + std::string(254, 'c') + "\r\n" +
           [] {
             std::string d = kDefaultLines;
             return d.replace(d.find("DefaultAttr=15"), 14, "DefaultAttr=31");
           }()},
  };
  for (const Case& c : cases) {
    ScriptedSession t;
    EXPECT_EQ(SavedFrom(t, &c.ini), c.expected) << c.name;
    // The backup is the old file byte for byte, with its LF line ends, dropped lines and overlong
    // comment.
    EXPECT_EQ(t.dir.Read("VANTOREL.IN~"), c.ini) << c.name;
  }
}

TEST(SaveConfig, SecondSaveAppendsASettingRemovedInBetween) {
  ScriptedSession t;
  SaveConfig(t.s);
  std::string edited = t.dir.Read("VANTOREL.INI");
  // 16 is the length of the line including CR LF. The setting comes back at the end, after
  // Palette, and not in its old place.
  edited.erase(edited.find("ShowFileName=1\r\n"), 16);
  t.dir.Write("VANTOREL.INI", edited);
  SaveConfig(t.s);
  EXPECT_TRUE(t.dir.Read("VANTOREL.INI").ends_with("Palette=VGA\r\nShowFileName=1\r\n"));
  // The backup from the first save is replaced by the file as it stood just before the second.
  EXPECT_EQ(t.dir.Read("VANTOREL.IN~"), edited);
}

TEST(SaveConfig, UpdatesAFileNamedInAnotherCase) {
  ScriptedSession t;
  t.dir.Write("vantorel.ini", ";mine\r\n");
  SaveConfig(t.s);
  EXPECT_TRUE(t.dir.Read("vantorel.ini").starts_with(";mine\r\nDefaultSaveType=1\r\n"));
  // The existing file is updated under its own spelling. This check needs a file system that tells
  // upper from lower case.
  EXPECT_FALSE(std::filesystem::exists(t.dir.File("VANTOREL.INI")));
}

TEST(SaveConfig, DirectoryThatCannotHoldTheFile) {
  ScriptedSession t;
  t.dir.Write("plain-file", "x");
  t.s.programDir = t.dir.File("plain-file") + "/";  // a path that cannot exist
  t.console.GotoXY(1, 24);
  SaveConfig(t.s);
  EXPECT_EQ(t.RowTrimmed(24), "Unable to Create VANTOREL.INI!");
  EXPECT_EQ(t.console.At(1, 24).Attr, 0x0C);
  // The Create message ends its line, while the Update message in the next test leaves the cursor
  // on row 24.
  EXPECT_EQ(t.console.WhereY(), 25);  // with a line break
  EXPECT_EQ(t.keys.elapsedMs, 1500);
}

// The new file cannot be written: the message, and the old file untouched.
TEST(SaveConfig, UnwritableUpdateLosesNothing) {
  ScriptedSession t;
  const std::string ini = ";mine\r\nDefaultAttr=7\r\n";
  t.dir.Write("VANTOREL.INI", ini);
  std::filesystem::create_directory(t.dir.File("VANTOREL.INW"));  // fails even for root
  t.console.GotoXY(1, 24);
  SaveConfig(t.s);
  EXPECT_EQ(t.RowTrimmed(24), "Unable to Update VANTOREL.INI!");
  EXPECT_EQ(t.console.WhereY(), 24);  // no line break
  EXPECT_EQ(t.keys.elapsedMs, 1500);
  EXPECT_EQ(t.dir.Read("VANTOREL.INI"), ini);
  // The backup must not be made until the new file has been written, or a failed save would
  // already have replaced the last good backup.
  EXPECT_FALSE(std::filesystem::exists(t.dir.File("VANTOREL.IN~")));
}

// A FIFO in the new file's place, with or without a reader, is not waited on or written to.
TEST(SaveConfig, AnUpdateFileThatIsAFifoFailsAtOnce) {
  // Opening a FIFO for writing blocks while it has no reader; with one, the open succeeds and the
  // settings would disappear into the pipe. Both ways must fail instead.
  for (bool withReader : {false, true}) {
    ScriptedSession t;
    const std::string ini = ";mine\r\nDefaultAttr=7\r\n";
    t.dir.Write("VANTOREL.INI", ini);
    const std::string inw = t.dir.File("VANTOREL.INW");
    mkfifo(inw.c_str(), 0600);
    // O_NONBLOCK lets the read end open although there is no writer yet.
    const int reader = withReader ? ::open(inw.c_str(), O_RDONLY | O_NONBLOCK) : -1;
    const std::optional<std::string> outcome = RunWithin(kCallBound, [&] {
      t.console.GotoXY(1, 24);
      SaveConfig(t.s);
      return t.RowTrimmed(24);
    });
    EXPECT_EQ(outcome, "Unable to Update VANTOREL.INI!") << withReader;
    // Stops the test before the Read below, which could hang if the FIFO had been renamed over the
    // settings file.
    ASSERT_TRUE(std::filesystem::is_regular_file(t.dir.File("VANTOREL.INI")));
    EXPECT_EQ(t.dir.Read("VANTOREL.INI"), ini);
    EXPECT_TRUE(std::filesystem::is_fifo(inw));
    if (withReader) {
      char byte = 0;
      // Zero means that no writer is left and -1 that no data is waiting; a 1 would mean that a
      // byte had been written.
      EXPECT_LE(::read(reader, &byte, 1), 0);  // nothing went into the pipe
      ::close(reader);
    }
  }
}

TEST(SaveConfig, ALinkedFileStaysALink) {
  ScriptedSession t;
  const std::string ini = ";mine\r\nDefaultAttr=7\r\n";
  std::filesystem::create_directory(t.dir.File("conf"));
  t.dir.Write("conf/real.ini", ini);
  // The target is relative, so it resolves from the folder that holds the link. Renaming the new
  // file over VANTOREL.INI would replace the link and leave conf/real.ini stale.
  std::filesystem::create_symlink("conf/real.ini", t.dir.File("VANTOREL.INI"));
  t.s.config.DefaultAttr = 31;
  SaveConfig(t.s);
  EXPECT_TRUE(std::filesystem::is_symlink(t.dir.File("VANTOREL.INI")));
  EXPECT_TRUE(t.dir.Read("conf/real.ini").starts_with(";mine\r\nDefaultAttr=31\r\n"));
  // The backup lies beside the link, not beside the file it points to.
  EXPECT_EQ(t.dir.Read("VANTOREL.IN~"), ini);
  EXPECT_FALSE(std::filesystem::exists(t.dir.File("VANTOREL.INW")));
  EXPECT_EQ(t.keys.elapsedMs, 0);
}

// The disk fills while the new file is written: the old one untouched, no part of the new.
TEST(SaveConfig, AFailedWriteLeavesNoNewFile) {
  ScriptedSession t;
  const std::string ini = ";mine\r\nDefaultAttr=7\r\n";
  t.dir.Write("VANTOREL.INI", ini);
  // With a limit of 0 a file can still be created but takes no bytes, so the failure comes at the
  // write and not at the open. The message is on row 1 because the cursor was not moved first.
  const int status = RunWithFileSizeLimit(0, [&] {
    SaveConfig(t.s);
    return t.RowTrimmed(1) == "Unable to Update VANTOREL.INI!" ? 0 : 1;
  });
  EXPECT_EQ(status, 0);
  EXPECT_EQ(t.dir.Read("VANTOREL.INI"), ini);
  EXPECT_FALSE(std::filesystem::exists(t.dir.File("VANTOREL.INW")));
  EXPECT_FALSE(std::filesystem::exists(t.dir.File("VANTOREL.IN~")));
}

// A folder that no one may write into: read and searched by all, so that the settings are
// read as the user the test runs as (see RunUnprivileged).
void MakeReadOnly(const std::string& dir) {
  namespace fs = std::filesystem;
  fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                           fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
}

TEST(SaveConfig, ReadOnlyDirectory) {
  ScriptedSession t;
  const std::string ini = ";mine\r\n";
  t.dir.Write("VANTOREL.INI", ini);
  std::filesystem::permissions(t.dir.File("VANTOREL.INI"), std::filesystem::perms::all);
  MakeReadOnly(t.dir.path());
  EXPECT_EQ(RunUnprivileged([&] {
              SaveConfig(t.s);
              return t.RowTrimmed(1).starts_with("Unable to Update VANTOREL.INI!") ? 0 : 1;
            }),
            0);
  EXPECT_EQ(t.dir.Read("VANTOREL.INI"), ini);
  std::filesystem::permissions(t.dir.path(), std::filesystem::perms::owner_all);
  ScriptedSession missing;
  MakeReadOnly(missing.dir.path());
  EXPECT_EQ(RunUnprivileged([&] {
              SaveConfig(missing.s);
              return missing.RowTrimmed(1).starts_with("Unable to Create VANTOREL.INI!") ? 0 : 1;
            }),
            0);
  std::filesystem::permissions(missing.dir.path(), std::filesystem::perms::owner_all);
}

}  // namespace
}  // namespace vantorel::testing

namespace vantorel::testing {
namespace {

// The program folder's VANTOREL.INI is read first, the user's on top of it; the settings
// page writes the user's file when there is one, else the program folder's when there is
// one, else the user's.
TEST(SettingsFolder, TheUsersFileGoesOnTopOfTheProgramFolders) {
  ScriptedSession t;
  t.s.userConfigDir = t.dir.File("xdg/vantorel/");
  LoadConfig(t.s);
  EXPECT_EQ(t.s.settingsDir, t.s.userConfigDir);  // no file anywhere: the user's folder
  t.dir.Write("VANTOREL.INI", "DefaultAttr=7\r\nClrscrOption=0\r\n");
  std::filesystem::create_directories(t.s.userConfigDir);
  t.dir.Write("xdg/vantorel/VANTOREL.INI", "DefaultAttr=31\r\n");
  LoadConfig(t.s);
  EXPECT_EQ(t.s.config.DefaultAttr, 31);
  EXPECT_FALSE(t.s.config.ClrscrOption);  // the program folder's, where the user's is silent
  EXPECT_EQ(t.s.settingsDir, t.s.userConfigDir);
  t.s.config.DefaultAttr = 47;
  SaveConfig(t.s);
  EXPECT_EQ(t.dir.Read("VANTOREL.INI"), "DefaultAttr=7\r\nClrscrOption=0\r\n");
  t.s.config = Config{};
  LoadConfig(t.s);
  EXPECT_EQ(t.s.config.DefaultAttr, 47);  // the next start shows what was saved

  std::filesystem::remove(t.dir.File("xdg/vantorel/VANTOREL.INI"));
  LoadConfig(t.s);
  EXPECT_EQ(t.s.config.DefaultAttr, 7);
  t.s.config.DefaultAttr = 47;
  SaveConfig(t.s);
  EXPECT_NE(t.dir.Read("VANTOREL.INI").find("DefaultAttr=47\r\n"), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(t.dir.File("VANTOREL.IN~")));
}

// As root too: the program's folder a plain file, then a folder root may not write as nobody.
TEST(SettingsFolder, AProgramFolderThatCannotBeWrittenSendsTheSettingsToTheUsersFolder) {
  ScriptedSession t;
  t.s.userConfigDir = t.dir.File("xdg/");
  std::filesystem::create_directory(t.s.userConfigDir);
  std::filesystem::permissions(t.s.userConfigDir, std::filesystem::perms::all);
  t.dir.Write("file", "");
  t.s.programDir = t.dir.File("file/");
  t.s.config.DefaultAttr = 31;
  SaveConfig(t.s);
  EXPECT_EQ(t.s.settingsDir, t.s.userConfigDir);
  EXPECT_NE(t.dir.Read("xdg/VANTOREL.INI").find("DefaultAttr=31\r\n"), std::string::npos);

  std::filesystem::remove(t.dir.File("xdg/VANTOREL.INI"));
  const std::string program = t.dir.File("bin/");
  std::filesystem::create_directory(program);
  MakeReadOnly(program);
  MakeReadOnly(t.dir.path());
  t.s.programDir = program;
  EXPECT_EQ(RunUnprivileged([&] {
              LoadConfig(t.s);
              SaveConfig(t.s);
              return t.s.settingsDir == t.s.userConfigDir &&
                             std::filesystem::exists(t.dir.File("xdg/VANTOREL.INI"))
                         ? 0
                         : 1;
            }),
            0);
  for (const std::string& dir : {t.dir.path(), program})
    std::filesystem::permissions(dir, std::filesystem::perms::owner_all);
}

}  // namespace
}  // namespace vantorel::testing
