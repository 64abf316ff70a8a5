#include "files/read_image.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "codecs/ansi_decoder.h"
#include "codecs/sauce_bytes.h"
#include "files/load_image.h"
#include "support/corpus_fixture.h"
#include "support/script.h"
#include "support/time_bound.h"

namespace vantorel::testing {
namespace {

TEST(ReadImageFile, YieldsTheImageAndLeavesTheSessionAsItWas) {
  ScriptedSession t;
  t.s.config.DefaultAttr = 0x1E;
  t.s.image.At(1, 1) = Cell{'E', 0x0F};
  t.s.state.CurrentFileName = "/art/EDIT.ANS";
  t.s.state.Modified = true;
  const ImageBuffer edited = t.s.image;
  t.dir.Write("LOGO.ASC", "|12X");

  const ReadImageResult result = ReadImageFile(t.s, t.dir.File("LOGO.ASC"));  // asks nothing
  ASSERT_TRUE(result.loaded);
  EXPECT_EQ(result.loaded->image.At(1, 1), (Cell{'X', 0x1C}));  // on the blank's background
  EXPECT_EQ(result.loaded->image.At(2, 1), t.s.BlankCell());
  EXPECT_EQ(t.s.image, edited);
  EXPECT_EQ(t.s.state.CurrentFileName, "/art/EDIT.ANS");
  EXPECT_TRUE(t.s.state.Modified);
  EXPECT_EQ(t.RowTrimmed(24), "");
}

// SGR 5 is bit 7: a bright background when the file's record says iCE or, for a file that
// says nothing, a block load into an image in iCE colours; blink otherwise. A load of its own
// does not take the edited image's mode.
TEST(ReadImageFile, AnAnsiFileReadInIceModeKeepsBit7) {
  for (bool ice : {false, true}) {
    ScriptedSession t;
    t.s.image.SetIce(ice);
    t.dir.Write("BRIGHT.ANS", "\x1b[5;44mX");
    const ReadImageResult into = ReadImageFile(t.s, t.dir.File("BRIGHT.ANS"), std::nullopt, true);
    ASSERT_TRUE(into.loaded);
    EXPECT_EQ(into.loaded->image.Ice(), ice);
    EXPECT_EQ(into.loaded->image.At(1, 1).Attr, 0x9F) << ice;  // blink, or bright blue
    const ReadImageResult alone = ReadImageFile(t.s, t.dir.File("BRIGHT.ANS"));
    EXPECT_FALSE(alone.loaded->image.Ice());
    EXPECT_EQ(alone.loaded->image.At(1, 1).Attr, 0x9F) << ice;
  }
}

TEST(ReadImageFile, AFileThatCannotBeReadSaysWhy) {
  ScriptedSession t;
  t.dir.Write("SECRET.ANS", "x");
  ::chmod(t.dir.File("SECRET.ANS").c_str(), 0);
  std::filesystem::create_directory(t.dir.File("LOCKED"));
  t.dir.Write("LOCKED/IN.ANS", "x");
  ::chmod(t.dir.File("LOCKED").c_str(), 0);
  const bool root = ::geteuid() == 0;  // whom no permission binds
  const struct {
    const char* name;
    std::string_view failure;
  } cases[] = {
      {"GONE.ASC", "|14File Not Found."},
      {"GONE/X.ASC", "|14File Not Found."},
      {"SECRET.ANS", root ? "" : "|14Permission Denied."},
      {"LOCKED/IN.ANS", root ? "" : "|14Permission Denied."},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ReadImageFile(t.s, t.dir.File(c.name)).failure, c.failure) << c.name;
  ::chmod(t.dir.File("LOCKED").c_str(), 0700);
  EXPECT_EQ(ReadFailure(ReadOutcome::Failed),
            "|14Unable to Read from File.  It May Be Damaged or Being Used.");
}

// A FIFO, a link to a device or a directory is not read, at once.
TEST(ReadImageFile, WhatIsNoRegularFileIsNotRead) {
  ScriptedSession t;
  mkfifo(t.dir.File("FIFO.ANS").c_str(), 0600);
  std::filesystem::create_symlink("/dev/zero", t.dir.File("ZERO.ANS"));
  std::filesystem::create_directory(t.dir.File("DIR.ANS"));
  for (const char* name : {"FIFO.ANS", "ZERO.ANS", "DIR.ANS"}) {
    const std::optional<std::string> failure = RunWithin(
        kCallBound, [&] { return std::string(ReadImageFile(t.s, t.dir.File(name)).failure); });
    EXPECT_EQ(failure, "|14Not a Regular File.") << name;
  }
}

// `unit` repeated after `head` to 1 MB.
std::string Megabyte(std::string head, std::string_view unit) {
  while (head.size() + unit.size() <= (size_t{1} << 20)) head += unit;
  return head;
}

// Clears and line moves on a 10,000-row image, each undoing what a few bytes did over the
// whole image: 1 MB of them still loads at once (a copy per clear took tens of seconds).
TEST(ReadImageFile, AnyFileReadsInTimeProportionalToItsSize) {
  const std::string tall = "\x1b[s" + std::string(kMaxImageRows - 1, '\n');
  const std::string toBottom = "\x1b[25HX";  // a character on the last row
  const std::pair<const char*, std::string> cases[] = {
      {"form feeds", Megabyte(tall, toBottom + "\f")},
      {"clear screens", Megabyte(tall, toBottom + "\x1b[2J")},
      {"inserted lines", Megabyte(tall + toBottom + "\x1b[u", "\x1b[L")},
      {"many inserted lines", Megabyte(tall, toBottom + "\x1b[u\x1b[9999L")},
      {"many deleted lines", Megabyte(tall, toBottom + "\x1b[u\x1b[9999M")},
      {"line clears of a full row", Megabyte(tall, "\x1b[25;80HX\x1b[25H\x1b[K")},
      {"jumps between the first and last rows", Megabyte(tall, "\x1b[uX\x1b[2J" + toBottom)},
  };
  ScriptedSession t;
  for (const auto& [name, bytes] : cases) {
    t.dir.Write("WORST.ANS", bytes);
    const std::optional<std::string> rows = RunWithin(kCallBound, [&] {
      return std::to_string(ReadImageFile(t.s, t.dir.File("WORST.ANS")).loaded->image.Height());
    });
    EXPECT_EQ(rows, std::to_string(kMaxImageRows)) << name;
  }
}

// Lines "L1" .. "L<count>", each ended by CR LF.
std::string Lines(int count) {
  std::string text;
  for (int i = 1; i <= count; ++i) text += "L" + std::to_string(i) + "\r\n";
  return text;
}

// The file `name` with `bytes`, read with `typed` typed (a Binary file's row width).
LoadedImage Read(ScriptedSession& t, const std::string& name, const std::string& bytes,
                 const std::string& typed = "") {
  t.dir.Write(name, bytes);
  t.keys.Type(Text(typed));
  ReadImageResult result = ReadImageFile(t.s, t.dir.File(name));
  EXPECT_TRUE(t.keys.Empty()) << name;
  return result.loaded.value();
}

// Down to the last row that received content, at least 200 and at most 10,000.
TEST(ReadImageFile, TheImageIsAsTallAsTheFile) {
  struct Case {
    const char* name;
    int lines;
    int height;
    bool cut;
  };
  const Case cases[] = {
      {"SMALL.ASC", 3, 200, false},      {"TALL.ASC", 250, 250, false},
      {"FULL.ASC", 10000, 10000, false}, {"HUGE.ASC", 10050, 10000, true},
      {"TALL.ANS", 250, 250, false},     {"HUGE.ANS", 10001, 10000, true},
  };
  for (const Case& c : cases) {
    ScriptedSession t;
    const LoadedImage loaded = Read(t, c.name, Lines(c.lines));
    EXPECT_EQ(loaded.image.Width(), 80) << c.name;
    EXPECT_EQ(loaded.image.Height(), c.height) << c.name;
    EXPECT_EQ(loaded.rowsCut, c.cut) << c.name;
    EXPECT_FALSE(loaded.columnsCut) << c.name;
    const int last = std::min(c.lines, c.height);
    EXPECT_EQ(loaded.image.At(2, last).Char, std::to_string(last)[0]) << c.name;
  }
}

// An ANSI file is as wide as its SAUCE record declares, else 80, at most 1,000, its rows
// wrapping there; a pipe file at least 80 and as wide as its longest line. A declared width
// of 0 or past 9,999 is none.
TEST(ReadImageFile, TheWidthIsTheDeclaredOne) {
  struct Case {
    uint16_t declared;
    int rowWidth;  // where ANSI rows wrap
    int width;
    bool cut;
    int pipeWidth;  // the line is rowWidth characters and an "A"
    bool pipeCut;
  };
  const Case cases[] = {
      {0, 80, 80, false, 81, false},         {44, 44, 44, false, 80, false},
      {103, 103, 103, false, 104, false},    {160, 160, 160, false, 161, false},
      {1000, 1000, 1000, false, 1000, true}, {1202, 1202, 1000, true, 1000, true},
      {65535, 80, 80, false, 81, false},
  };
  for (const Case& c : cases) {
    ScriptedSession t;
    const std::string text = std::string(c.rowWidth, 'x') + "A" + SauceBytes(1, 1, c.declared);
    const LoadedImage ansi = Read(t, "WIDE.ANS", text);
    EXPECT_EQ(ansi.image.Width(), c.width) << c.declared;
    EXPECT_EQ(ansi.columnsCut, c.cut) << c.declared;
    EXPECT_EQ(ansi.image.At(c.width, 1).Char, 'x') << c.declared;
    EXPECT_EQ(ansi.image.At(1, 2).Char, 'A') << c.declared;

    const LoadedImage pipe = Read(t, "WIDE.ASC", text);
    EXPECT_EQ(pipe.image.Width(), c.pipeWidth) << c.declared;
    EXPECT_EQ(pipe.columnsCut, c.pipeCut) << c.declared;
    EXPECT_EQ(pipe.image.At(std::min(c.rowWidth, c.pipeWidth), 1).Char, 'x') << c.declared;
    if (!c.pipeCut && c.pipeWidth > c.rowWidth) {
      EXPECT_EQ(pipe.image.At(c.rowWidth + 1, 1).Char, 'A') << c.declared;
    }
    EXPECT_EQ(pipe.image.At(1, 2).Char, ' ') << c.declared;
  }
}

// A Binary file's rows are as wide as the answer, the SAUCE width by default; only whole
// rows are read.
// Esc at the width question reads nothing; Alt-L then says so and keeps the edited image.
TEST(ReadImageFile, EscAtTheWidthQuestionCancels) {
  ScriptedSession t;
  t.dir.Write("ART.BIN", std::string(320, 'x'));
  t.keys.Type(Esc);
  const ReadImageResult result = ReadImageFile(t.s, t.dir.File("ART.BIN"));
  EXPECT_TRUE(result.cancelled);
  EXPECT_FALSE(result.loaded);

  ScopedCurrentDirectory here(t.dir.path());
  t.s.image.At(1, 1) = Cell{'E', 0x0F};
  t.s.state.CurrentFileName = "EDIT.ANS";
  t.keys.Type(Text("ART.BIN\r"));
  t.keys.Type(Esc);
  LoadImage(t.s);
  EXPECT_TRUE(t.keys.Empty());
  EXPECT_EQ(t.RowTrimmed(24), "Loading Process Aborted.");
  EXPECT_EQ(t.s.image.At(1, 1).Char, 'E');
  EXPECT_EQ(t.s.state.CurrentFileName, "EDIT.ANS");
}

TEST(ReadImageFile, BinaryRowsAsWideAsTheAnswer) {
  std::string cells;
  for (int i = 0; i < 480; ++i) cells += std::string{static_cast<char>(i % 200), 0x1E};
  const std::string partial = cells + "abc";
  struct Case {
    std::string sauce;
    const char* typed;
    const char* question;
    int rowCells;
    int width;
  };
  // A record that declares the width answers the question, which is then not asked.
  const Case cases[] = {
      {"", "\r", "Enter Block Size (Default is 80) :", 80, 80},
      {"", "40\r", "Enter Block Size (Default is 80) :", 40, 40},
      {"", "120\r", "Enter Block Size (Default is 80) :", 120, 120},
      {"", "161\r", "Enter Block Size (Default is 80) :", 161, 161},
      {SauceBytes(5, 80), "", "", 160, 160},
      {SauceBytes(5, 5), "", "", 10, 10},
      {SauceBytes(5, 0), "\r", "Enter Block Size (Default is 80) :", 80, 80},
      {SauceBytes(1, 1, 100), "", "", 100, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.question + std::string(" ") + c.typed);
    ScriptedSession t;
    const LoadedImage loaded = Read(t, "ART.BIN", partial + c.sauce, c.typed);
    if (*c.question)
      EXPECT_EQ(t.RowTrimmed(24).rfind(c.question, 0), 0u);
    else
      EXPECT_EQ(t.RowTrimmed(24), "");
    EXPECT_EQ(loaded.image.Width(), c.width);
    EXPECT_EQ(loaded.image.Height(), 200);
    const int rows = 480 / c.rowCells;
    EXPECT_EQ(loaded.image.At(c.rowCells, rows).Char, (rows * c.rowCells - 1) % 200);
    EXPECT_EQ(loaded.image.At(1, rows + 1), t.s.BlankCell());  // the partial row is dropped
    EXPECT_FALSE(loaded.columnsCut);
  }
  // Rows wider than 1,000 keep their first 1,000 cells, and the cut is known.
  ScriptedSession t;
  const LoadedImage wide = Read(t, "WIDE.BIN", cells + cells + cells, "1440\r");
  EXPECT_EQ(wide.image.Width(), 1000);
  EXPECT_EQ(wide.image.At(1000, 1).Char, 999 % 480);
  EXPECT_TRUE(wide.columnsCut);
  EXPECT_EQ(wide.image.At(1, 2), t.s.BlankCell());
}

// The image keeps the record, and is in iCE mode when its flag says so: an ANSI file's
// blink is then a bright background and stays.
TEST(ReadImageFile, TheImageKeepsItsSauceRecord) {
  ScriptedSession t;
  std::string record = SauceBytes(1, 1, 80);
  record[1 + 105] = 0x01;
  const LoadedImage ice = Read(t, "ICE.ANS", "\x1b[5;44mA" + record);
  ASSERT_TRUE(ice.image.Sauce());
  EXPECT_EQ(ice.image.Sauce()->TFlags, 0x01);
  EXPECT_TRUE(ice.image.Ice());
  EXPECT_EQ(ice.image.At(1, 1).Attr, 0x9F);

  const LoadedImage blink = Read(t, "BLINK.ANS", "\x1b[5;44mA" + SauceBytes(1, 1, 80));
  ASSERT_TRUE(blink.image.Sauce());
  EXPECT_FALSE(blink.image.Ice());
  EXPECT_EQ(blink.image.At(1, 1).Attr, 0x9F);  // blinking

  const LoadedImage none = Read(t, "NONE.ANS", "\x1b[5;44mA");
  EXPECT_FALSE(none.image.Sauce());
  EXPECT_FALSE(none.image.Ice());
}

// Records that are broken or only half there: nothing crashes and the data is kept.
TEST(ReadImageFile, BadSauceRecordsKeepTheData) {
  ScriptedSession t;
  std::string many = SauceBytes(1, 1, 80);
  many[1 + 104] = '\xFF';  // more comment lines than the file holds
  const LoadedImage comments = Read(t, "MANY.ANS", "AB" + many);
  ASSERT_TRUE(comments.image.Sauce());
  EXPECT_TRUE(comments.image.Sauce()->CommentLines.empty());
  EXPECT_EQ(comments.image.At(1, 1).Char, 'A');
  EXPECT_EQ(comments.image.At(2, 1).Char, 'B');

  const std::string shortRecord = SauceBytes(1, 1, 80).substr(0, 100);
  const LoadedImage cut = Read(t, "CUT.ANS", "AB" + shortRecord);
  EXPECT_FALSE(cut.image.Sauce());
  EXPECT_EQ(cut.image.At(1, 1).Char, 'A');
  EXPECT_EQ(cut.image.At(2, 1).Char, 'B');

  std::string odd = SauceBytes(1, 1, 80);
  odd.replace(1 + 7, 4, std::string("\x00\xFF\x80\x01", 4));  // bytes no title has
  const LoadedImage fields = Read(t, "ODD.ANS", "AB" + odd);
  ASSERT_TRUE(fields.image.Sauce());
  EXPECT_EQ(fields.image.Sauce()->Title, std::string("\x00\xFF\x80\x01", 4));
  EXPECT_EQ(fields.image.At(2, 1).Char, 'B');

  std::string row;
  for (int x = 0; x < 80; ++x) row += "A\x1F";
  const LoadedImage binary = Read(t, "ZERO.XYZ", row + SauceBytes(5, 0), "\r");
  EXPECT_EQ(t.RowTrimmed(24), "Enter Block Size (Default is 80) :");
  EXPECT_EQ(binary.image.At(80, 1), (Cell{'A', 0x1F}));
}

TEST_F(Corpus, AnsiArtWithOtherNamesLoadsAsAnsi) {
  for (const char* file : {"ans/US-CIA.LGO", "ans/0994MEMB.CIA"}) {
    ScriptedSession t;
    const ReadImageResult result = ReadImageFile(t.s, Path(file));
    ASSERT_TRUE(result.loaded) << file;
    ImageBuffer ansi(result.loaded->image.Width(), kMaxImageRows, t.s.BlankCell());
    ansi.SetIce(result.loaded->image.Ice());
    ansi.SetSauce(result.loaded->image.Sauce());
    const DecodedRows rows = DecodeAnsiFile(ansi, Bytes(file), t.s.BlankAttr());
    ansi.Resize(ansi.Width(), std::max(rows.last, kNewImageRows), t.s.BlankCell());
    EXPECT_EQ(result.loaded->image.Cells().size(), ansi.Cells().size()) << file;
    EXPECT_TRUE(result.loaded->image == ansi) << file;
    for (const Cell& cell : ansi.Cells()) ASSERT_NE(cell.Char, 0x1B) << file;
  }
}

TEST_F(Corpus, AVeryTallAnsiFileLoadsWhole) {
  ScriptedSession t;
  const ReadImageResult result = ReadImageFile(t.s, Path("ans/we-the409-67.ans"));
  ASSERT_TRUE(result.loaded);
  const ImageBuffer& image = result.loaded->image;
  EXPECT_EQ(image.Width(), 80);
  EXPECT_EQ(image.Height(), 4961);
  EXPECT_FALSE(result.loaded->rowsCut);
  // The file ends with "ESC[11C", a half block, CR LF, "ESC[13C", a half block, CR LF.
  EXPECT_EQ(image.At(12, 4960).Char, 0xDF);
  EXPECT_EQ(image.At(14, 4961).Char, 0xDF);
  std::string text;
  for (int x = 10; x <= 54; ++x) text += static_cast<char>(image.At(x, 4956).Char);
  EXPECT_EQ(text, "ook ?  he was a wise man of worlds and minds.");
}

TEST_F(Corpus, EveryTallAnsiFileLoadsToItsLastRow) {
  struct Case {
    const char* file;
    int height;
    int width = 80;
  };
  const Case cases[] = {
      {"ans/ungenannt_cowboy.ans", 974},
      {"ans/005-B7-INFORMATION.ans", 711},
      {"ans/zzz_b7_Highlights_RETRIBUTION.ans", 649},
      {"ans/LDA-ANSIACADEMY.ANS", 404},
      {"ans/fil-ping.ans", 336},
      {"ans/zO-eyeTutorial.ans", 270},
      {"ans/mt-block1.ans", 256},
      {"ans/changelog.ans", 252, 44},  // its record says 44 columns
      {"ans/MISC-005.ANS", 243},
      {"ans/avg-alove.ans", 200},
  };
  for (const Case& c : cases) {
    ScriptedSession t;
    const ReadImageResult result = ReadImageFile(t.s, Path(c.file));
    ASSERT_TRUE(result.loaded) << c.file;
    EXPECT_EQ(result.loaded->image.Width(), c.width) << c.file;
    EXPECT_EQ(result.loaded->image.Height(), c.height) << c.file;
    EXPECT_FALSE(result.loaded->rowsCut || result.loaded->columnsCut) << c.file;
  }
}

TEST_F(Corpus, A160ColumnBinaryFileLoadsAtItsSauceWidth) {
  ScriptedSession t;
  const std::string path = Path("bin/goo-metroid.bin");
  const ReadImageResult result = ReadImageFile(t.s, path);  // the record's width: no question
  EXPECT_EQ(t.RowTrimmed(24), "");
  ASSERT_TRUE(result.loaded);
  const ImageBuffer& image = result.loaded->image;
  EXPECT_EQ(image.Width(), 160);
  EXPECT_EQ(image.Height(), 200);
  const std::string bytes = Bytes("bin/goo-metroid.bin");
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(image.Cells().data()), 160 * 168 * 2),
            bytes.substr(0, 160 * 168 * 2));
  EXPECT_EQ(image.At(1, 169), t.s.BlankCell());
}

}  // namespace
}  // namespace vantorel::testing
