/*
 * Checks the code listings from file to chosen code. LoadMciList turns a text file into a table of
 * labels and codes, and MciListing shows that table in columns, follows links to other listings
 * and returns the chosen code, or an empty string when nothing is chosen. The tests write small
 * listings into the session's folder, queue keys or mouse events and read the result, the screen
 * or the message on row 24. Where the screen is wanted while the listing is open, the script runs
 * out on purpose and throws. The last tests load the shipped listings and check the order in which
 * folders are searched.
 */
#include "menus/mci_listing.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "support/script.h"
#include "support/time_bound.h"

namespace vantorel::testing {
namespace {

constexpr uint8_t kHighlight = 0x70;  // black on light grey

// A listing of `count` code entries "E<i>=c<i>", one per line.
std::string Numbered(int count) {
  // Numbering starts at 0, so the digits in a code are also its index in the table. Codes are
  // upper-cased on loading: "c17" is expected back as "C17".
  std::string text;
  for (int i = 0; i < count; ++i)
    text += "E" + std::to_string(i) + "=c" + std::to_string(i) + "\r\n";
  return text;
}

std::vector<KeyCode> Repeat(KeyCode key, int times) { return std::vector<KeyCode>(times, key); }

// A FIFO or a link to a device is no listing, and is not waited on or read without end.
TEST(LoadMciList, WhatIsNoRegularFileIsNotFound) {
  ScriptedSession t;
  // No writer opens the FIFO, so a plain open for reading would block.
  mkfifo(t.dir.File("FIFO.MCI").c_str(), 0600);
  std::filesystem::create_symlink("/dev/zero", t.dir.File("ZERO.MCI"));
  for (const char* name : {"FIFO.MCI", "ZERO.MCI"}) {
    // The time bound turns a hang into a failure: an optional without a value does not equal the
    // expected text.
    const std::optional<std::string> shown = RunWithin(kCallBound, [&] {
      MciList list;
      return LoadMciList(t.s, list, name) ? "loaded" : t.RowTrimmed(24);
    });
    EXPECT_EQ(shown, std::string(name) + " not Found or No Codes Found!");
  }
}

TEST(LoadMciList, AListingThatCannotBeReadSaysSo) {
  if (!std::filesystem::is_regular_file("/proc/self/mem")) GTEST_SKIP() << "needs /proc/self/mem";
  ScriptedSession t;
  // The link leads to something that passes as a regular file, but reading it from offset 0 fails
  // because nothing is mapped at that address. That gives a message other than the one for a
  // missing file.
  std::filesystem::create_symlink("/proc/self/mem", t.dir.File("MEM.MCI"));
  MciList list;
  EXPECT_FALSE(LoadMciList(t.s, list, "MEM.MCI"));
  EXPECT_EQ(t.RowTrimmed(24), "Unable to Read MEM.MCI!");
}

TEST(LoadMciList, ReadsHeadingsLinksAndCodes) {
  ScriptedSession t;
  t.dir.Write("LIST.MCI",
              "; a comment\r\n"
              "\r\n"
              "   ||Users   \r\n"
              "User Name = |un \r\n"
              "~~More codes=more.mci\r\n"
              "Plain line without code\r\n"
              "A label that is much longer than the box=x\r\n"
              "Long=|abcdefghijklmnopqrstuvwxyz0123456789\r\n"
              "Two=a=b\n"
              "  ; not a comment once trimmed? yes it is\r\n"
              "Last");
  MciList list;
  ASSERT_TRUE(LoadMciList(t.s, list, "LIST.MCI"));
  // Last is the index of the last entry, so 7 means eight entries; comments and blank lines take
  // no place. It has to be an ASSERT, since the loop below would otherwise run past the eight
  // expected pairs.
  ASSERT_EQ(list.Last, 7);
  // Labels keep their case and are cut to 25 characters, codes are upper-cased and cut to 30: the
  // bar, 26 letters and "012". Spaces around both are trimmed, and the first equals sign separates
  // them, so "Two=a=b" gives "Two" and "A=B".
  const std::pair<const char*, const char*> expected[] = {
      {"||Users", ""},
      {"User Name", "|UN"},
      {"~~More codes", "MORE.MCI"},
      {"Plain line without code", ""},
      {"A label that is much long", "X"},
      {"Long", "|ABCDEFGHIJKLMNOPQRSTUVWXYZ012"},
      {"Two", "A=B"},
      {"Last", ""},
  };
  for (int i = 0; i <= list.Last; ++i) {
    EXPECT_EQ(list.Entries[i].Label, expected[i].first) << i;
    EXPECT_EQ(list.Entries[i].Code, expected[i].second) << i;
  }
  EXPECT_EQ(t.RowTrimmed(24), "");
}

TEST(LoadMciList, KeepsTheFirst256Entries) {
  ScriptedSession t;
  t.dir.Write("BIG.MCI", Numbered(300));
  MciList list;
  // Too many entries are no error: indices 0 to 255 are filled and the other 44 lines are dropped.
  ASSERT_TRUE(LoadMciList(t.s, list, "BIG.MCI"));
  EXPECT_EQ(list.Last, 255);
  EXPECT_EQ(list.Entries[255].Code, "C255");
}

TEST(LoadMciList, ClearsTheTableBeforeLoading) {
  ScriptedSession t;
  t.dir.Write("TWO.MCI", Numbered(2));
  t.dir.Write("ONE.MCI", "Only=o\r\n");
  MciList list;
  ASSERT_TRUE(LoadMciList(t.s, list, "TWO.MCI"));
  // The same table is used again, so the second entry of the longer listing would show if it were
  // not cleared.
  ASSERT_TRUE(LoadMciList(t.s, list, "ONE.MCI"));
  EXPECT_EQ(list.Last, 0);
  EXPECT_EQ(list.Entries[1].Label, "");
}

TEST(MciListing, MissingOrEmptyNamesAreReported) {
  for (const char* name : {"NOPE.MCI", ""}) {
    ScriptedSession t;
    t.s.config.DefaultMCIFile = name;
    EXPECT_EQ(MciListing(t.s), "");
    // With the empty name the message begins with a space, which RowTrimmed keeps.
    EXPECT_EQ(t.RowTrimmed(24), std::string(name) + " not Found or No Codes Found!") << name;
    EXPECT_EQ(t.console.At(1, 24).Attr & 0x0F, 0x0E);
  }
}

TEST(MciListing, ListingWithoutEntriesDoesNotOpen) {
  ScriptedSession t;
  t.dir.Write("DEFAULT.MCI", "; only a comment\r\n\r\n   \r\n");
  t.s.image.At(1, 1) = Cell{'Q', 0x0F};
  // The letter is put on the screen directly as well, so that clearing the screen would be
  // noticed.
  t.console.At(1, 1) = ScreenCell{'Q', 0x0F};
  EXPECT_EQ(MciListing(t.s), "");
  // A file that exists but holds no entries closes without a message, unlike a missing one.
  EXPECT_EQ(t.RowTrimmed(24), "");
  EXPECT_EQ(t.RowTrimmed(1), "Q");  // the screen was not cleared
}

TEST(MciListing, RefusesWithoutMemoryForTheTable) {
  ScriptedSession t;
  t.dir.Write("DEFAULT.MCI", "One=1\r\n");
  // One byte short is refused before any key is read; exactly the table's size is enough.
  t.memory.SetTestLimit(kMciTableBytes - 1);
  EXPECT_EQ(MciListing(t.s), "");
  EXPECT_EQ(t.RowTrimmed(24), "You Don't Have Enough Memory to do this!");

  t.memory.SetTestLimit(kMciTableBytes);
  t.keys.Type(Enter);
  EXPECT_EQ(MciListing(t.s), "1");
}

TEST(MciListing, NavigationArithmetic) {
  struct Case {
    int entries;
    // Groups typed one after another, so that repeated keys can be mixed with single ones.
    std::vector<std::vector<KeyCode>> keys;
    const char* expectedCode;
    const char* what;
  };
  // A column holds 15 entries, so Right adds 15 and Left takes 15 away. If the target lies past
  // the end but another column follows, Right stops at the last entry: with 52 entries, 40 + 15 =
  // 55 becomes 51. In the last column Right does nothing, as Left does in the first.
  const Case cases[] = {
      {20, {Repeat(Down, 3), {Right}}, "C18", "Right from 3 goes to the last"},
      {20, {Repeat(Down, 3), {Right, Right}}, "C18", "Right in the last column does nothing"},
      {20, {{Right}, Repeat(Down, 4), {Left}}, "C4", "Left from 19 goes to 4"},
      {16, {{Right}}, "C15", "Right from 0 goes to 15"},
      {16, {{Down, Right}}, "C15", "Right from 1 goes to the last, 15"},
      {16, {{Right, Down}}, "C15", "Down from the last does nothing"},
      {16, {{Up, Left}}, "C0", "Up and Left from 0 do nothing"},
      {15, {{Right}}, "C0", "Right in a single column does nothing"},
      {60, {{Right, Right, Right, Right}}, "C45", "Right stops in the last column"},
      {52, {{Right, Right}, Repeat(Down, 10), {Right}}, "C51", "Right from 40 goes to the last"},
      {60, {{Right, Right, Right, Left, Left}}, "C15", "Left moves back a column"},
      {60, {{F(1), Home, Char('x')}}, "C0", "other keys do nothing"},
  };
  for (const Case& c : cases) {
    ScriptedSession t;
    t.dir.Write("DEFAULT.MCI", Numbered(c.entries));
    for (const auto& keys : c.keys) t.keys.Type(keys);
    t.keys.Type(Enter);
    EXPECT_EQ(MciListing(t.s), c.expectedCode) << c.what;
    EXPECT_TRUE(t.keys.Empty()) << c.what;
  }
}

// Entries are drawn from column 2, 26 apart, rows 5..19.
TEST(MciListing, TheMouseChoosesAnEntryAndTheWheelMovesTheSelection) {
  ScriptedSession t;
  t.dir.Write("DEFAULT.MCI", Numbered(20));
  // Column 28 = 2 + 26 starts the second column, and row 7 is the third row. The press chooses at
  // once, without Enter.
  t.keys.Mouse(MouseAction::Press, 28, 7);  // 15 + 2
  EXPECT_EQ(MciListing(t.s), "C17");
  // Past the last entry, between the columns, on the frame: nothing; then the wheel.
  t.keys.Mouse(MouseAction::Press, 28, 19);
  // The press before this one points at 15 + 14 = 29, past the last index 19. Column 27 is the gap
  // between entries covering columns 2 to 26 and those from 28 on, and row 4 lies above the first
  // entry.
  t.keys.Mouse(MouseAction::Press, 27, 5);
  t.keys.Mouse(MouseAction::Press, 2, 4);
  // The wheel works away from the entries too: two steps down and one up lead from 0 to 1.
  t.keys.Mouse(MouseAction::WheelDown, 60, 20);
  t.keys.Mouse(MouseAction::WheelDown, 60, 20);
  t.keys.Mouse(MouseAction::WheelUp, 60, 20);
  t.keys.Type(Enter);
  EXPECT_EQ(MciListing(t.s), "C1");
  EXPECT_TRUE(t.keys.Empty());
}

TEST(MciListing, MovingPastTheThirdColumnScrollsByOneColumn) {
  ScriptedSession t;
  t.dir.Write("DEFAULT.MCI", Numbered(60));
  t.keys.Type({Right, Right});
  t.keys.Type(Repeat(Down, 14));  // entry 44, still in the third visible column
  EXPECT_THROW(MciListing(t.s), ScriptExhausted);
  // Row strings count from 0 and screen columns from 1, so position 1 is column 2.
  EXPECT_EQ(t.Row(5).substr(1, 3), "E0 ");
  // Entry 44 = 30 + 14 stands in the third column, at 2 + 2 * 26 = 54, on row 5 + 14 = 19.
  EXPECT_EQ(t.console.At(54, 19).Attr, kHighlight);

  ScriptedSession u;
  u.dir.Write("DEFAULT.MCI", Numbered(60));
  u.keys.Type({Right, Right});
  u.keys.Type(Repeat(Down, 15));  // entry 45
  EXPECT_THROW(MciListing(u.s), ScriptExhausted);
  // Entry 45 starts the fourth column, so the view moves on by 15 entries: 15 comes first, and 45
  // takes the top of the third visible column.
  EXPECT_EQ(u.Row(5).substr(1, 3), "E15");
  EXPECT_EQ(u.Row(5).substr(53, 3), "E45");
  EXPECT_EQ(u.Row(19).substr(53, 3), "E59");
  EXPECT_EQ(u.console.At(54, 5).Attr, kHighlight);
  EXPECT_EQ(u.console.At(54, 6).Attr, 0x07);
}

TEST(MciListing, DrawsMarkersAndTheHighlight) {
  ScriptedSession t;
  t.dir.Write("DEFAULT.MCI", "||Users\r\n||~~X\r\n~~More=m\r\nName=|un\r\n");
  EXPECT_THROW(MciListing(t.s), ScriptExhausted);
  EXPECT_EQ(t.Row(5).substr(1, 25), "Users" + std::string(20, ' '));
  // The highlight covers the full width of 25 cells, not just the five letters of the name.
  for (int x = 2; x <= 26; ++x) EXPECT_EQ(t.console.At(x, 5).Attr, kHighlight) << x;
  EXPECT_EQ(t.Row(6).substr(1, 2), "X ");
  EXPECT_EQ(t.console.At(2, 6).Attr, 0x0F);  // both markers removed, white
  EXPECT_EQ(t.Row(7).substr(1, 5), "More ");
  // A link is white like a heading, and its marker is left out.
  EXPECT_EQ(t.console.At(2, 7).Attr, 0x0F);
  EXPECT_EQ(t.Row(8).substr(1, 5), "Name ");
  EXPECT_EQ(t.console.At(2, 8).Attr, 0x07);
  EXPECT_EQ(t.console.At(2, 9).Attr, 0x07);   // an empty cell
  EXPECT_EQ(t.console.At(28, 5).Attr, 0x07);  // the second column
}

TEST(MciListing, EnterAndEsc) {
  struct Case {
    std::vector<KeyCode> keys;
    const char* expected;
    const char* what;
  };
  // Enter on a heading keeps the listing open, so the keys after it still count. Enter on a plain
  // entry without a code closes it with an empty result.
  const Case cases[] = {
      {{Enter, Down, Enter}, "|UN", "Enter on a heading does nothing"},
      {{Down, Down, Enter}, "", "an entry without a code gives nothing"},
      {{Down, Esc}, "", "Esc gives nothing"},
      {{Down, Char('\r')}, "|UN", "Enter"},
  };
  for (const Case& c : cases) {
    ScriptedSession t;
    t.dir.Write("DEFAULT.MCI", "||Users\r\nUser name=|un\r\nNo code here\r\n");
    t.keys.Type(c.keys);
    EXPECT_EQ(MciListing(t.s), c.expected) << c.what;
    EXPECT_TRUE(t.keys.Empty()) << c.what;
  }
}

TEST(MciListing, LinksReplaceTheTable) {
  ScriptedSession t;
  t.dir.Write("DEFAULT.MCI", "||Main\r\n~~More=more.mci\r\n");
  t.dir.Write("MORE.MCI", "Other=|ot\r\nSecond=|se\r\n");
  t.keys.Type({Down, Enter});
  // The script runs out inside the linked listing, which leaves that one on the screen.
  EXPECT_THROW(MciListing(t.s), ScriptExhausted);
  EXPECT_EQ(t.Row(5).substr(1, 6), "Other ");
  EXPECT_EQ(t.console.At(2, 5).Attr, kHighlight);  // the selection starts again at 0
  EXPECT_EQ(t.Row(6).substr(1, 7), "Second ");

  ScriptedSession u;
  u.dir.Write("DEFAULT.MCI", "||Main\r\n~~More=more.mci\r\n");
  // The link asks for "MORE.MCI" but the file is in lower case, so the search must ignore case
  // even where the file system does not.
  u.dir.Write("more.mci", "Other=|ot\r\nSecond=|se\r\n");  // link codes are upper-cased
  // The second Down starts from entry 0 of the new table and so reaches "Second".
  u.keys.Type({Down, Enter, Down, Enter});
  EXPECT_EQ(MciListing(u.s), "|SE");
}

TEST(MciListing, BrokenLinksCloseTheListing) {
  struct Case {
    const char* linked;  // content of the linked file, or nullptr for none
    const char* message;
  };
  // Both links end the listing with an empty result, but just the missing file leaves a message.
  const Case cases[] = {
      {nullptr, "GONE.MCI not Found or No Codes Found!"},
      {"; nothing here\r\n", ""},
  };
  for (const Case& c : cases) {
    ScriptedSession t;
    t.dir.Write("DEFAULT.MCI", "~~Gone=gone.mci\r\n");
    if (c.linked) t.dir.Write("GONE.MCI", c.linked);
    // A single Enter is queued; going back to the first listing would read another key and throw.
    t.keys.Type(Enter);
    EXPECT_EQ(MciListing(t.s), "");
    EXPECT_EQ(t.RowTrimmed(24), c.message);
    EXPECT_TRUE(t.keys.Empty());
  }
}

}  // namespace
}  // namespace vantorel::testing

namespace vantorel::testing {
namespace {

// The listings shipped beside the program load, and every link opens a listing.
TEST(ShippedListings, LoadAndTheirLinksResolve) {
  ScriptedSession t;
  // Built from the path of this source file, so the data folder must still be in its place beside
  // the tests when they run.
  t.s.programDir = (std::filesystem::path(__FILE__).parent_path() / "../../data/").string();
  MciList list;
  ASSERT_TRUE(LoadMciList(t.s, list, "DEFAULT.MCI"));
  int codes = 0, links = 0;
  for (int i = 0; i <= list.Last; ++i) {
    const MciEntry& entry = list.Entries[i];
    if (entry.Label.starts_with("~~")) {
      ++links;
      // A table of its own, because loading into the outer one would replace the entries being
      // walked through. Links inside the linked listing are not followed.
      MciList linked;
      EXPECT_TRUE(LoadMciList(t.s, linked, entry.Code)) << entry.Code;
    } else if (!entry.Label.starts_with("||")) {
      ++codes;
      EXPECT_TRUE(entry.Code.starts_with("|")) << entry.Label;
    }
  }
  // Lower bounds keep the loop from passing on a listing that has hardly any entries to check.
  EXPECT_GE(codes, 12);
  EXPECT_GE(links, 1);
}

}  // namespace
}  // namespace vantorel::testing

namespace vantorel::testing {
namespace {

// A listing is looked for beside the program, then in the user's data folder, then among
// the installed ones; the first folder holding it gives it.
TEST(ListingPath, ProgramFolderThenUsersThenInstalled) {
  ScriptedSession t;
  for (const char* dir : {"user", "shared"}) std::filesystem::create_directory(t.dir.File(dir));
  t.s.userDataDir = t.dir.File("user/");
  t.s.installedDataDir = t.dir.File("shared/");
  // A is in one folder, B and C in two each, and D in none, so each step of the search decides one
  // case.
  t.dir.Write("shared/A.MCI", "Shared=|01\r\n");
  t.dir.Write("shared/B.MCI", "Shared=|01\r\n");
  t.dir.Write("user/b.mci", "User=|02\r\n");
  t.dir.Write("shared/C.MCI", "Shared=|01\r\n");
  t.dir.Write("C.MCI", "Program=|03\r\n");
  EXPECT_EQ(ListingPath(t.s, "A.MCI"), t.dir.File("shared/A.MCI"));
  // The user's file wins over the installed one although its name differs in case, and the path
  // returned has the name as it is on disk.
  EXPECT_EQ(ListingPath(t.s, "B.MCI"), t.dir.File("user/b.mci"));
  EXPECT_EQ(ListingPath(t.s, "C.MCI"), t.dir.File("C.MCI"));
  // A name found nowhere still gives a path, the one in the program folder.
  EXPECT_EQ(ListingPath(t.s, "D.MCI"), t.dir.File("D.MCI"));
  MciList list;
  // Loading follows the same search, so the entry comes from the user's file.
  ASSERT_TRUE(LoadMciList(t.s, list, "B.MCI"));
  EXPECT_EQ(list.Entries[0].Label, "User");
}

}  // namespace
}  // namespace vantorel::testing
