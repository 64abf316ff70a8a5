#include "codecs/sauce.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "support/corpus_fixture.h"

namespace vantorel {

// For the failure messages.
void PrintTo(const SauceRecord& r, std::ostream* out) {
  *out << "{" << r.Id << r.Version << " '" << r.Title << "' '" << r.Author << "' '" << r.Group
       << "' " << r.Date << " size " << r.FileSize << " type " << int(r.DataType) << "/"
       << int(r.FileType) << " info " << r.TInfo1 << "," << r.TInfo2 << "," << r.TInfo3 << ","
       << r.TInfo4 << " comments " << int(r.Comments) << " flags " << int(r.TFlags) << " '"
       << r.TInfoS << "'";
  for (const std::string& line : r.CommentLines) *out << " '" << line << "'";
  *out << "}";
}

}  // namespace vantorel

namespace vantorel::testing {
namespace {

// `text` padded with `pad` to `size` bytes.
std::string Field(std::string_view text, size_t size, char pad = ' ') {
  return std::string(text) + std::string(size - text.size(), pad);
}

// A record laid out byte by byte: numbers little-endian, text padded with spaces or NULs.
std::string HandMadeRecord(char comments) {
  return "SAUCE00" + Field("Night  Sky", 35) + Field("ann", 20, '\0') +
         Field(std::string("g r\0 \0", 6), 20) + "20240131" + std::string("\x10\x27\x01\x00", 4) +
         "\x01\x02" + std::string("\xA0\x00\x32\x00\x03\x00\xFF\xFF", 8) + comments + "\x13" +
         Field("IBM VGA", 22, '\0');
}

// The record HandMadeRecord lays out, with its comments "first line" and an empty one.
SauceRecord NightSky() {
  SauceRecord record;
  record.Title = "Night  Sky";
  record.Author = "ann";
  record.Group = "g r";  // the trailing spaces and NULs, mixed, go
  record.Date = "20240131";
  record.FileSize = 0x12710;
  record.DataType = 1;
  record.FileType = 2;
  record.TInfo1 = 160;
  record.TInfo2 = 50;
  record.TInfo3 = 3;
  record.TInfo4 = 0xFFFF;
  record.Comments = 2;
  record.TFlags = 0x13;
  record.TInfoS = "IBM VGA";
  record.CommentLines = {"first line", ""};
  return record;
}

TEST(Sauce, ReadsEveryFieldOfTheRecordAndItsComments) {
  const std::string body = "art";
  const std::string block = "COMNT" + Field("first line", 64) + Field("", 64);
  const std::string file = body + "\x1a" + block + HandMadeRecord(2);
  ASSERT_EQ(HandMadeRecord(2).size(), 128u);

  const SauceRecord expected = NightSky();
  EXPECT_EQ(ReadSauce(file), expected);
  EXPECT_EQ(SauceStart(file), body.size() + 1);
  EXPECT_EQ(SauceWidth(expected), 160);
}

TEST(Sauce, MalformedRecords) {
  const std::string record = HandMadeRecord(0);
  EXPECT_EQ(ReadSauce(record.substr(1)), std::nullopt);  // shorter than a record
  EXPECT_EQ(ReadSauce(""), std::nullopt);
  for (const char* mark : {"SAUCE01", "sauce00", "SAUCE 0"}) {
    const std::string wrong = mark + record.substr(7);
    EXPECT_EQ(ReadSauce(wrong), std::nullopt) << mark;
    EXPECT_EQ(SauceStart(wrong), wrong.size()) << mark;
  }
  // The record is read but a comment count with no "COMNT" block of that size before it is
  // not trusted: the bytes before the record are all data.
  struct Case {
    const char* name;
    std::string before;
    char comments;
  };
  const Case cases[] = {
      {"count beyond the file", "data", '\xFF'},
      {"no COMNT header", "COMNX" + Field("", 64), 1},
      {"count of one, block of two", "COMNT" + Field("a", 64) + Field("b", 64), 1},
  };
  for (const Case& c : cases) {
    const std::string file = c.before + HandMadeRecord(c.comments);
    const std::optional<SauceRecord> read = ReadSauce(file);
    ASSERT_TRUE(read) << c.name;
    EXPECT_EQ(read->Comments, static_cast<uint8_t>(c.comments)) << c.name;
    EXPECT_TRUE(read->CommentLines.empty()) << c.name;
    EXPECT_EQ(SauceStart(file), c.before.size()) << c.name;
  }
}

TEST(Sauce, TheDeclaredWidth) {
  struct Case {
    uint8_t dataType, fileType;
    uint16_t tInfo1;
    int width;
  };
  const Case cases[] = {
      {1, 1, 80, 80},      // ANSI
      {1, 1, 44, 44},      // narrower
      {1, 0, 103, 103},    // ASCII
      {1, 1, 202, 202},    // wider
      {1, 1, 9999, 9999},  // the widest believed: wider than an image holds, for the reader to cut
      {1, 1, 0, 0},        // none
      {1, 1, 10000, 0},    // nonsense
      {1, 1, 65535, 0},    // an unset field
      {1, 3, 640, 0},      // RIPscrip counts pixels
      {5, 80, 0, 160},     // BinaryText: twice FileType
      {5, 101, 80, 202},   // ... whatever TInfo1 says
      {5, 0, 80, 0},       // BinaryText without a width
      {0, 0, 80, 0},       // no type
      {6, 0, 80, 0},       // XBin
  };
  for (const Case& c : cases) {
    SauceRecord record;
    record.DataType = c.dataType;
    record.FileType = c.fileType;
    record.TInfo1 = c.tInfo1;
    EXPECT_EQ(SauceWidth(record), c.width)
        << int(c.dataType) << "/" << int(c.fileType) << "/" << c.tInfo1;
  }
}

TEST(Sauce, WritesTheRecordAndItsComments) {
  const SauceRecord record = NightSky();
  const std::string expected =
      "\x1a"
      "COMNT" +
      Field("first line", 64) + Field("", 64) + "SAUCE00" + Field("Night  Sky", 35) +
      Field("ann", 20) + Field("g r", 20) + "20240131" + std::string("\x10\x27\x01\x00", 4) +
      "\x01\x02" + std::string("\xA0\x00\x32\x00\x03\x00\xFF\xFF", 8) + "\x02\x13" +
      Field("IBM VGA", 22, '\0');
  EXPECT_EQ(SauceBytes(record), expected);
  EXPECT_EQ(ReadSauce("art" + SauceBytes(record)), record);
}

TEST(Sauce, WriterRoundTrips) {
  SauceRecord plain;
  SauceRecord noComments;
  noComments.Title = "t";
  noComments.Comments = 0;
  SauceRecord cp437;  // bytes above 127, NULs and controls inside a field are kept
  cp437.Title = std::string("\xDB\xB0 \x01\0x", 6);
  cp437.Author = "\xFF\xFE";
  cp437.Comments = 1;
  cp437.CommentLines = {"\x80\x81 line"};
  SauceRecord full;
  full.Title = std::string(35, 'T');
  full.Author = std::string(20, 'A');
  full.Group = std::string(20, 'G');
  full.Date = "19991231";
  full.FileSize = 0xFFFFFFFF;
  full.DataType = 0xFF;
  full.FileType = 0xFF;
  full.TInfo1 = full.TInfo2 = full.TInfo3 = full.TInfo4 = 0xFFFF;
  full.TFlags = 0xFF;
  full.TInfoS = std::string(22, 'F');
  full.Comments = 255;
  full.CommentLines.assign(255, std::string(64, 'c'));
  for (const SauceRecord& record : {plain, noComments, cp437, full}) {
    const std::string bytes = SauceBytes(record);
    EXPECT_EQ(bytes.size(), 1 + 128 + (record.Comments ? 5 + 64 * record.Comments : 0));
    EXPECT_EQ(ReadSauce(bytes), record) << record.Title;
    EXPECT_EQ(SauceStart("data" + bytes), 5u) << record.Title;
  }
}

// A field written back unchanged keeps its padding byte for byte (NULs, or spaces and NULs
// mixed); an edited one is padded as the format says.
TEST(Sauce, UnchangedFieldsKeepTheirPadding) {
  const std::string comment = "COMNT" + Field("first line", 64, '\0') + Field("", 64);
  const std::string file = "\x1a" + comment + HandMadeRecord('\x02');
  SauceRecord record = *ReadSauce(file);
  EXPECT_EQ(SauceBytes(record), file);

  record.Author = "bea";
  record.CommentLines[0] = "first";
  const std::string edited = SauceBytes(record);
  EXPECT_EQ(edited.substr(1 + 5, 64), Field("first", 64));
  EXPECT_EQ(edited.substr(1 + 5 + 128 + 42, 20), Field("bea", 20));
  EXPECT_EQ(edited.substr(1 + 5 + 128 + 62, 20), Field(std::string("g r\0 \0", 6), 20));
}

TEST(Sauce, WriterCutsWhatDoesNotFit) {
  SauceRecord record;
  record.Title = std::string(40, 'x');
  record.Comments = 7;  // the lines decide
  record.CommentLines = {std::string(70, 'y')};
  const std::optional<SauceRecord> read = ReadSauce(SauceBytes(record));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->Title, std::string(35, 'x'));
  EXPECT_EQ(read->Comments, 1);
  EXPECT_EQ(read->CommentLines, std::vector<std::string>{std::string(64, 'y')});
}

TEST_F(Corpus, SauceRecordsOfRealFilesWriteBack) {
  int records = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(VANTOREL_CORPUS_DIR)) {
    if (!entry.is_regular_file()) continue;
    const std::string bytes = FileBytes(entry.path().string());
    const std::optional<SauceRecord> record = ReadSauce(bytes);
    if (!record) continue;
    ++records;
    SauceRecord expected = *record;
    expected.Comments = static_cast<uint8_t>(record->CommentLines.size());
    const std::string rewritten = std::string(WithoutSauce(bytes)) + SauceBytes(*record);
    EXPECT_EQ(ReadSauce(rewritten), expected) << entry.path();
  }
  EXPECT_GE(records, 56);
}

TEST_F(Corpus, SauceRecordsOfRealFiles) {
  const std::string metroid = Bytes("bin/goo-metroid.bin");
  SauceRecord expected;
  expected.Title = "Metoroido";
  expected.Author = "mypalGOO";
  expected.Group = "blocktronics";
  expected.Date = "20160313";
  expected.FileSize = 53760;
  expected.DataType = kSauceBinaryText;
  expected.FileType = 80;
  expected.Comments = 1;
  expected.TFlags = 19;
  expected.TInfoS = "IBM VGA";
  expected.CommentLines = {"Metoroido 30th anniversary!!!"};
  EXPECT_EQ(ReadSauce(metroid), expected);
  EXPECT_EQ(SauceStart(metroid), 53760u + 1);  // the cells, then the byte 26
  EXPECT_EQ(SauceWidth(expected), 160);

  const std::optional<SauceRecord> defcon = ReadSauce(Bytes("ans/x0-defcon25.ans"));
  ASSERT_TRUE(defcon);
  EXPECT_EQ(defcon->CommentLines.size(), 6u);
  EXPECT_EQ(defcon->CommentLines[0], "happy 25th anniversary to defcon!");
  EXPECT_EQ(defcon->CommentLines[5], "http://xero.nu");

  struct Case {
    const char* file;
    int width;
  };
  for (const Case& c :
       {Case{"bin/HU-ERMAG.BIN", 202}, Case{"txt/shl-wntr.asc", 103}, Case{"ans/changelog.ans", 44},
        Case{"ans/del-sixt.ans", 0}, Case{"bin/avatars-corporate.bin", 10}}) {
    const std::optional<SauceRecord> record = ReadSauce(Bytes(c.file));
    ASSERT_TRUE(record) << c.file;
    EXPECT_EQ(SauceWidth(*record), c.width) << c.file;
  }
  EXPECT_EQ(ReadSauce(Bytes("ans/we-the409-67.ans")), std::nullopt);
  EXPECT_EQ(ReadSauce(Bytes("ans/zzz_b7_Highlights_RETRIBUTION.ans")), std::nullopt);
}

}  // namespace
}  // namespace vantorel::testing
