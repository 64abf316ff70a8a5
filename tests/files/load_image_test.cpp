#include "files/load_image.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/main_loop.h"
#include "codecs/sauce_bytes.h"
#include "editor/view_position.h"
#include "files/view_file.h"
#include "platform/files.h"
#include "support/script.h"

namespace vantorel::testing {
namespace {

namespace fs = std::filesystem;

struct LoadSession : ScriptedSession {
  ScopedCurrentDirectory here{dir.path()};
  void Load(const std::string& typed) {
    keys.Type(Text(typed + "\r"));
    LoadImage(s);
  }
  // The load command, or the dialogue the view command opens with.
  void Run(LoadMode mode) {
    if (mode == LoadMode::Load)
      LoadImage(s);
    else
      AskAndReadImage(s, mode);
  }
  // An image that must survive a load that fails.
  void MarkImage() {
    s.image.At(1, 1) = Cell{'K', 0x1E};
    s.state.CurrentFileName = "/kept/NAME.ANS";
    s.state.Modified = true;
    s.config.AskSaveChange = 0;
  }
  void ExpectImageKept() const {
    EXPECT_EQ(s.image.At(1, 1), (Cell{'K', 0x1E}));
    EXPECT_EQ(s.state.CurrentFileName, "/kept/NAME.ANS");
    EXPECT_TRUE(s.state.Modified);
    EXPECT_EQ(s.state.DrawnTop, 0);
  }
};

TEST(LoadImage, LoadsATypedNameAndMakesItTheCurrentFile) {
  LoadSession t;
  t.dir.Write("LOGO.ASC", "AB");
  t.s.state.Modified = true;
  t.s.config.AskSaveChange = 0;
  t.s.state.CursorX = 7;
  t.s.state.TopLine = 30;
  t.s.state.CurrentAttr = 0x1C;
  t.s.state.DrawnTop = 30;
  t.Load("logo");  // a name without an extension gets .ASC, found ignoring case
  EXPECT_EQ(t.RowTrimmed(24), "LOGO.ASC loaded.");
  EXPECT_EQ(t.s.state.CurrentFileName, t.dir.File("LOGO.ASC"));
  EXPECT_FALSE(t.s.state.Modified);
  EXPECT_EQ(t.s.state.DrawnTop, 0);
  EXPECT_EQ(t.s.state.CursorX, 7);
  EXPECT_EQ(t.s.state.TopLine, 30);
  EXPECT_EQ(t.s.state.CurrentAttr, 0x1C);
}

// A record's title and author follow the report; the name gives way to them, down to 12
// columns, and then the author goes and the title is cut.
TEST(LoadImage, TheReportNamesThePiece) {
  struct Case {
    const char* file;
    std::string title, author;
    const char* report;
  };
  const std::string longName = std::string(50, 'N') + ".ANS";
  const Case cases[] = {
      {"ART.ANS", "Night Sky", "ann", "ART.ANS loaded. Night Sky by ann"},
      {"ART.ANS", "Night Sky", "", "ART.ANS loaded. Night Sky"},
      {"ART.ANS", "", "ann", "ART.ANS loaded."},
      {longName.c_str(), std::string(35, 'T'), std::string(20, 'A'),
       "NNNNNNNNNNN\xAF loaded. TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT by AAAAAAAAAAAAAAAAAAAA"},
      {"ART.ANS", "Night|12 Sky", "a|14nn", "ART.ANS loaded. Night|12 Sky by a|14nn"},
  };
  for (const Case& c : cases) {
    LoadSession t;
    const std::string title = (c.title + std::string(35, ' ')).substr(0, 35);
    const std::string author = (c.author + std::string(20, ' ')).substr(0, 20);
    std::string record = SauceBytes(1, 1, 80);
    record.replace(8, 35, title);
    record.replace(43, 20, author);
    t.dir.Write(c.file, "x" + record);
    t.Load(c.file);
    EXPECT_EQ(t.RowTrimmed(24), c.report) << c.file;
    EXPECT_LE(t.RowTrimmed(24).size(), 80u);
  }
  LoadSession t;  // a report that cuts rows leaves room for the title only, cut
  std::string tall;
  for (int i = 0; i < 10010; ++i) tall += "x\r\n";
  std::string record = SauceBytes(1, 1, 80);
  record.replace(8, 35, std::string(35, 'T'));
  record.replace(43, 3, "ann");
  t.dir.Write("TALL.ANS", tall + record);
  t.Load("TALL.ANS");
  EXPECT_EQ(t.RowTrimmed(24),
            "TALL.ANS loaded; only the first 10000 rows were loaded. TTTTTTTTTTTTTTTTTTT\xAF");
}

TEST(LoadImage, AsksForTheNameWithTheListAbove) {
  LoadSession t;
  t.dir.Write("ONE.ASC", "1");
  t.keys.Type({Down, Enter});
  LoadImage(t.s);
  EXPECT_EQ(t.s.state.CurrentFileName, t.dir.File("ONE.ASC"));
  EXPECT_EQ(t.RowTrimmed(24), "ONE.ASC loaded.");

  LoadSession v;
  v.keys.Type(Esc);
  v.Run(LoadMode::View);
  EXPECT_EQ(v.RowTrimmed(1).substr(0, 21), std::string(21, '\xDC'));
}

TEST(LoadImage, ThePromptNamesTheModeAndEscAborts) {
  struct Case {
    LoadMode mode;
    const char* aborted;
  };
  for (const Case& c : {Case{LoadMode::Load, "Loading Process Aborted."},
                        Case{LoadMode::View, "Viewing Process Aborted."}}) {
    LoadSession t;
    t.MarkImage();
    t.keys.Type(Esc);
    t.Run(c.mode);
    EXPECT_EQ(t.RowTrimmed(24), c.aborted);
    t.ExpectImageKept();
  }
  LoadSession t;
  t.keys.Type(Char('x'));
  EXPECT_THROW(t.Run(LoadMode::View), ScriptExhausted);
  EXPECT_EQ(t.RowTrimmed(24), "Enter Filename <path optional> to view, or Select from List Above");
  EXPECT_EQ(t.console.At(1, 24).Attr, 0x0E);
}

TEST(LoadImage, AMissingFileCostsNothing) {
  LoadSession t;
  t.MarkImage();
  t.Load("NOSUCH.ANS");
  EXPECT_EQ(t.RowTrimmed(24), "File Not Found.");
  t.ExpectImageKept();
}

TEST(LoadImage, AFileThatCannotBeReadIsReportedAndCostsNothing) {
  LoadSession t;
  if (!fs::is_regular_file("/proc/self/mem")) GTEST_SKIP() << "needs /proc/self/mem";
  fs::create_symlink("/proc/self/mem", t.dir.File("MEM.ASC"));  // exists, but reading fails
  t.MarkImage();
  t.Load("MEM.ASC");
  EXPECT_EQ(t.RowTrimmed(24), "Unable to Read from File.  It May Be Damaged or Being Used.");
  t.ExpectImageKept();
}

TEST(LoadImage, AFileFarTooLargeForAnImageIsRefusedAndCostsNothing) {
  LoadSession t;
  t.MarkImage();
  t.dir.Write("HUGE.ANS", "");
  fs::resize_file(t.dir.File("HUGE.ANS"), kMaxFileBytes + 1);  // sparse: nothing written
  t.Load("HUGE.ANS");
  EXPECT_EQ(t.RowTrimmed(24), "File Too Large to Load.");
  t.ExpectImageKept();

  LoadSession u;
  u.dir.Write("LARGE.ANS", "L\x1a");  // the byte 26 ends the text before the NULs
  fs::resize_file(u.dir.File("LARGE.ANS"), kMaxFileBytes);
  u.Load("LARGE.ANS");
  EXPECT_EQ(u.RowTrimmed(24), "LARGE.ANS loaded.");
  EXPECT_EQ(u.s.image.At(1, 1).Char, 'L');
}

TEST(LoadImage, UnsavedChangesAreOfferedForSavingFirst) {
  LoadSession t;
  t.dir.Write("NEXT.ASC", "N");
  t.s.image.At(1, 1) = Cell{'A', 0x0E};
  t.s.state.Modified = true;
  // Yes, then Esc at the save's format question: the load still asks for its name.
  t.keys.Type({Enter, Esc});
  t.Load("NEXT");
  EXPECT_EQ(t.s.state.CurrentFileName, t.dir.File("NEXT.ASC"));

  LoadSession n;
  n.dir.Write("NEXT.ASC", "N");
  n.s.state.Modified = true;
  n.keys.Type(Char('N'));
  n.Load("NEXT");
  EXPECT_EQ(n.s.state.CurrentFileName, n.dir.File("NEXT.ASC"));

  LoadSession v;  // viewing never offers to save
  v.dir.Write("NEXT.ASC", "N");
  v.s.state.Modified = true;
  v.keys.Type(Text("NEXT\r"));
  v.keys.Type(Enter);  // ends the view
  ViewFile(v.s);
  EXPECT_TRUE(v.keys.Empty());
  EXPECT_EQ(v.s.state.CurrentFileName, "");
  EXPECT_TRUE(v.s.state.Modified);
}

TEST(LoadImage, ANamedFileIsLoadedWithoutAsking) {
  LoadSession t;
  t.dir.Write("LOGO.ASC", "|12X");
  LoadImageFile(t.s, "logo");
  EXPECT_EQ(t.s.state.CurrentFileName, t.dir.File("LOGO.ASC"));
  EXPECT_EQ(t.s.image.At(1, 1), (Cell{'X', 0x0C}));

  LoadSession m;
  m.MarkImage();
  LoadImageFile(m.s, "missing");
  EXPECT_EQ(m.RowTrimmed(24), "File Not Found.");
  m.ExpectImageKept();
}

TEST(LoadImage, TheCommandLineFileIsLoadedAtStartUp) {
  LoadSession t;
  t.dir.Write("start.ans", "S");
  t.s.firstArgument = "START";  // no extension: .ASC is added; the file name's case differs
  t.keys.Type({Alt('X'), Enter});
  RunEditor(t.s);
  EXPECT_EQ(t.s.state.CurrentFileName, "");  // START.ASC is not start.ans

  LoadSession u;
  u.dir.Write("start.asc", "S");
  u.s.firstArgument = "START";
  u.keys.Type({Alt('X'), Enter});
  RunEditor(u.s);
  EXPECT_EQ(u.s.state.CurrentFileName, u.dir.File("start.asc"));
}

// These depend on the decoders.
TEST(LoadImage, TheDecoderIsChosenByTheNameAfterItsDirectory) {
  // "|12X" reads as a red X through the pipe decoder, as four characters through the ANSI
  // decoder and as the cells ("|", "1") and ("2", "X") through the Binary one, one a row.
  struct Case {
    const char* file;
    Cell first;
  };
  const Case cases[] = {
      {"LOGO.TXT", {'X', 0x0C}},         {"LOGO.ASC", {'X', 0x0C}}, {"LOGO.PIC", {'X', 0x0C}},
      {"logo.ans", {'|', 0x0F}},         {"LOGO.Bin", {'|', '1'}},  {"LOGO.DAT", {'|', '1'}},
      {"x.ans.d/LOGO.ASC", {'X', 0x0C}},
  };
  for (const Case& c : cases) {
    LoadSession t;
    fs::create_directory(t.dir.File("x.ans.d"));
    t.dir.Write(c.file, "|12X");
    t.keys.Type(Text(std::string(c.file) + "\r"));
    t.keys.Type(Text("1\r"));  // the block size, for Binary files
    LoadImage(t.s);
    EXPECT_EQ(t.s.image.At(1, 1), c.first) << c.file;
  }
}

TEST(LoadImage, BinaryFilesAskForTheBlockSize) {
  std::string bytes;
  for (int i = 0; i < 80; ++i) bytes += std::string{static_cast<char>('0' + i % 40), 0x1E};
  struct Case {
    const char* typed;
    int width;
  };
  const Case cases[] = {{"", 80}, {"00", 80}, {"40", 40}, {"20", 20}, {"1", 1}};
  for (const Case& c : cases) {
    LoadSession t;
    t.dir.Write("LOGO.BIN", bytes);
    t.keys.Type(Text("LOGO.BIN\r"));
    t.keys.Type(Text(std::string(c.typed) + "\r"));
    LoadImage(t.s);
    const int rows = 80 / c.width;
    EXPECT_EQ(t.s.image.At(c.width, rows).Char, '0' + (79 % 40)) << c.typed;
    EXPECT_EQ(t.s.image.At(1, rows + 1), t.s.BlankCell()) << c.typed;
    EXPECT_EQ(t.RowTrimmed(24), "LOGO.BIN loaded.");
  }
}

TEST(LoadImage, TheBlockSizeQuestion) {
  LoadSession t;
  t.dir.Write("LOGO.DAT", "xx");
  t.keys.Type(Text("LOGO.DAT\r"));
  EXPECT_THROW(LoadImage(t.s), ScriptExhausted);
  EXPECT_EQ(t.RowTrimmed(24), "Enter Block Size (Default is 80) :");
}

// What could not be loaded is said after the name, which gives way to keep the report on
// row 24.
TEST(LoadImage, TheReportSaysWhatWasCut) {
  std::string lines;
  for (int i = 1; i <= 10050; ++i) lines += "L" + std::to_string(i) + "\r\n";
  const std::string wide = std::string(1200, 'w');
  struct Case {
    const char* file;
    std::string bytes;
    const char* report;
    int width, height;
  };
  const Case cases[] = {
      {"TALL.ASC", lines, "TALL.ASC loaded; only the first 10000 rows were loaded.", 80, 10000},
      {"WIDE.ASC", wide, "WIDE.ASC loaded; only the first 1000 columns were loaded.", 1000, 200},
      {"A-RATHER-LONG-NAME.ASC", wide + lines,
       "A-RATHER-LONG-N\xAF loaded; only the first 1000 columns and 10000 rows were loaded.", 1000,
       10000},
  };
  for (const Case& c : cases) {
    LoadSession t;
    t.dir.Write(c.file, c.bytes);
    t.Load(c.file);
    EXPECT_EQ(t.RowTrimmed(24), c.report);
    const int reportAt = static_cast<int>(std::string_view(c.report).find(" loaded")) + 2;
    EXPECT_EQ(t.console.At(1, 24).Attr & 0x0F, 0x0F) << c.file;  // the name
    EXPECT_EQ(t.console.At(reportAt, 24).Attr & 0x0F, 0x0E) << c.file;
    EXPECT_EQ(t.s.image.Width(), c.width) << c.file;
    EXPECT_EQ(t.s.image.Height(), c.height) << c.file;
  }
}

// A load keeps the cursor and the view where the new image holds them, and brings them into
// it where it does not.
TEST(LoadImage, TheCursorAndTheViewStayInsideTheImage) {
  LoadSession t;
  t.dir.Write("SMALL.ASC", "S");
  t.s.image = ImageBuffer(160, 5000);
  MoveCursorTo(t.s, 150, 4990);
  t.Load("SMALL.ASC");
  EXPECT_EQ(t.s.image.Width(), 80);
  EXPECT_EQ(t.s.image.Height(), 200);
  EXPECT_EQ(CursorAndView(t.s.state), (std::array<int, 6>{80, 200, 1, 80, 178, 23}));

  LoadSession u;
  std::string lines;
  for (int i = 1; i <= 300; ++i) lines += "L\r\n";
  u.dir.Write("TALL.ASC", lines);
  MoveCursorAndView(u.s, 7, 150, 140);
  u.Load("TALL.ASC");
  EXPECT_EQ(u.s.image.Height(), 300);
  EXPECT_EQ(u.s.state.CursorY, 150);
  EXPECT_EQ(u.s.state.TopLine, 140);
  EXPECT_EQ(u.s.state.CursorX, 7);
}

}  // namespace
}  // namespace vantorel::testing
