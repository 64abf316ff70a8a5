/*
 * Runs SaucePage on scripted keys and checks the drawn page, the edited record and what leaving by
 * Q or Esc does to the image. The page takes the record and the iCE setting from the session's
 * image, so a test sets them before the call. After Q the image holds the edits, after Esc it is
 * as before. A script that does not close the page ends in ScriptExhausted, with the page still on
 * the screen to be read.
 */
#include "config/sauce_page.h"

#include <gtest/gtest.h>

#include "support/script.h"

namespace vantorel::testing {
namespace {

// A record as a file might bring it, with facts the page does not show.
SauceRecord LoadedRecord() {
  SauceRecord r;
  r.Title = "Dark Harbour";
  r.Author = "Quill";
  r.Group = "Nightfall";
  r.Date = "19960412";
  r.FileSize = 4321;
  r.DataType = 1;
  r.FileType = 1;
  r.TInfo1 = 80;
  r.TInfo2 = 25;
  r.TFlags = 0x03;
  r.TInfoS = "IBM VGA";
  r.Comments = 2;
  r.CommentLines = {"made for the pack", "greets to all"};
  return r;
}

TEST(SaucePage, DrawsTheCreditsWithTheirValues) {
  ScriptedSession t;
  SauceRecord r = LoadedRecord();
  r.CommentLines[1] = std::string(64, 'x');
  t.s.image.SetSauce(r);
  t.s.image.SetIce(true);
  EXPECT_THROW(SaucePage(t.s), ScriptExhausted);
  const std::string expected[] = {
      "Vantorel v1.121 - SAUCE Credits",
      "",
      "",
      "[1] Title      : Dark Harbour",
      "[2] Author     : Quill",
      "[3] Group      : Nightfall",
      "[4] iCE Colors : Yes",
      "",
      "    Comments",
      "[A] made for the pack",
      "[B] " + std::string(64, 'x'),
      "[C]",
      "[D]",
      "[E]",
      "[F]",
      "[G]",
      "[H]",
      "",
      "[Q] Quit and Keep Changes   [ESC] Quit without Changes",
      " :",
      "",
  };
  for (int y = 1; y <= 21; ++y) EXPECT_EQ(t.RowTrimmed(y), expected[y - 1]) << "row " << y;
  EXPECT_EQ(t.console.WhereX(), 4);
  EXPECT_EQ(t.console.WhereY(), 20);
  EXPECT_EQ(t.console.At(2, 4).Attr, 0x0A);   // the item number
  EXPECT_EQ(t.console.At(5, 4).Attr, 0x0F);   // the label
  EXPECT_EQ(t.console.At(18, 4).Attr, 0x07);  // the value
  EXPECT_EQ(t.console.At(2, 10).Attr, 0x0A);  // a comment's letter
  EXPECT_EQ(t.console.At(2, 19).Attr, 0x0C);  // Q
}

TEST(SaucePage, AnImageWithoutARecordShowsEmptyFields) {
  ScriptedSession t;
  t.keys.Type(Char('1'));
  EXPECT_THROW(SaucePage(t.s), ScriptExhausted);
  EXPECT_EQ(t.RowTrimmed(4), "[1] Title      :");
  EXPECT_EQ(t.RowTrimmed(7), "[4] iCE Colors : No");
  // the title is edited in a blue band of its 35 cells
  EXPECT_EQ(t.console.At(18, 4).Attr & 0xF0, 0x10);
  // The title starts in column 18 and has 35 cells, so 18 + 35 - 1 = 52 is the last blue one and
  // 53 is already outside.
  EXPECT_EQ(t.console.At(52, 4).Attr & 0xF0, 0x10);
  EXPECT_EQ(t.console.At(53, 4).Attr & 0xF0, 0x00);
  EXPECT_EQ(t.console.WhereX(), 18);
  EXPECT_EQ(t.console.WhereY(), 4);
}

TEST(SaucePage, CommentsAreEditedWhereTheirSixtyFourCellsFit) {
  ScriptedSession t;
  t.keys.Type({Char('h')});
  // Six characters more than the field holds; the full field ignores them, and the empty row below
  // shows that nothing wrapped.
  t.keys.Type(Text(std::string(70, 'c')));
  EXPECT_THROW(SaucePage(t.s), ScriptExhausted);
  EXPECT_EQ(t.RowTrimmed(17), "[H] " + std::string(64, 'c'));
  EXPECT_EQ(t.RowTrimmed(18), "");
}

// Keys on a new image (no record, no iCE), then Q.
struct EditCase {
  std::vector<std::vector<KeyCode>> keys;
  std::optional<SauceRecord> record;
  bool ice;
  const char* what;
};

// A plain function pointer takes only lambdas without captures. Fields that fill leaves alone keep
// their defaults, so the whole-record comparison also catches anything the page adds by itself.
SauceRecord NewRecord(void (*fill)(SauceRecord&)) {
  SauceRecord r;
  fill(r);
  return r;
}

TEST(SaucePage, QKeepsTheEditedCredits) {
  const EditCase cases[] = {
      {{}, std::nullopt, false, "Q alone leaves the image without a record"},
      {{{Char('4')}}, std::nullopt, true, "4 switches iCE on, no record is made for it"},
      {{{Char('1')}, Text("  Neon Rain  "), {Enter}},
       NewRecord([](SauceRecord& r) { r.Title = "Neon Rain"; }),
       false,
       "a new record gets the trimmed title, no date"},
      {{{Char('2')}, Text("Quill"), {Enter}, {Char('3')}, Text("Nightfall"), {Enter}},
       NewRecord([](SauceRecord& r) {
         r.Author = "Quill";
         r.Group = "Nightfall";
       }),
       false,
       "author and group"},
      {{{Char('1')}, Text(std::string(40, 't')), {Enter}},
       NewRecord([](SauceRecord& r) { r.Title = std::string(35, 't'); }),
       false,
       "the title holds 35 characters"},
      {{{Char('b')}, Text("  indented  "), {Enter}, {Char('d')}, Text("   "), {Enter}},
       NewRecord([](SauceRecord& r) {
         // Comment A stays as an empty line to hold B in second place, while D, typed as blanks
         // only, is trimmed to nothing and dropped together with C, which leaves a count of 2.
         r.CommentLines = {"", "  indented"};
         r.Comments = 2;
       }),
       false,
       "comment lines lose trailing spaces; empty lines after the last one are dropped"},
      {{{Char('1')}, Text("x"), {Esc}}, std::nullopt, false, "Esc in a field keeps its value"},
      {{{Char('1')}, Text("x"), {Enter}, {Char('1'), Backspace, Enter}},
       std::nullopt,
       false,
       "a title typed and erased again changes nothing"},
  };
  for (const EditCase& c : cases) {
    ScriptedSession t;
    for (const auto& keys : c.keys) t.keys.Type(keys);
    t.keys.Type(Char('q'));
    t.s.state.DrawnTop = 1;
    EXPECT_NO_THROW(SaucePage(t.s)) << c.what;
    EXPECT_EQ(t.s.image.Sauce(), c.record) << c.what;
    EXPECT_EQ(t.s.image.Ice(), c.ice) << c.what;
    // The session starts with no record and iCE off, so in these cases a lasting change shows as
    // one of the two; the title typed and erased must leave Modified false.
    EXPECT_EQ(t.s.state.Modified, c.record.has_value() || c.ice) << c.what;
    EXPECT_TRUE(t.keys.Empty()) << c.what;
    EXPECT_EQ(t.s.state.DrawnTop, 0) << c.what;
    for (int y = 1; y <= 25; ++y) EXPECT_EQ(t.RowTrimmed(y), "") << c.what << " row " << y;
  }
}

TEST(SaucePage, ALoadedRecordKeepsWhatThePageDoesNotShow) {
  ScriptedSession t;
  SauceRecord r = LoadedRecord();
  for (int i = 3; i <= 10; ++i) r.CommentLines.push_back("line " + std::to_string(i));
  r.Comments = 10;
  t.s.image.SetSauce(r);
  t.s.image.SetIce(true);
  t.keys.Type({Char('2'), End, Char('!'), Enter, Char('4'), Char('a'), Home, key::Delete, Enter});
  t.keys.Type(Char('Q'));
  SaucePage(t.s);
  SauceRecord expected = r;
  expected.Author = "Quill!";
  expected.CommentLines[0] = "ade for the pack";
  EXPECT_EQ(t.s.image.Sauce(), expected);
  EXPECT_FALSE(t.s.image.Ice());
  EXPECT_TRUE(t.s.state.Modified);
}

TEST(SaucePage, ClearedCommentsLeaveTheRecordWithoutComments) {
  ScriptedSession t;
  t.s.image.SetSauce(LoadedRecord());
  t.keys.Type(Char('a'));
  // More presses than the 17 characters of the line; the surplus does nothing on an empty field.
  t.keys.Type(std::vector<KeyCode>(20, Backspace));
  // Editing starts behind the text, where Delete finds nothing to remove, so Home must come first.
  t.keys.Type({Enter, Char('b'), key::Home});
  t.keys.Type(std::vector<KeyCode>(20, key::Delete));
  t.keys.Type({Enter, Char('q')});
  SaucePage(t.s);
  // ASSERT stops the test here if the record is gone, because the lines below dereference it.
  ASSERT_TRUE(t.s.image.Sauce());
  EXPECT_TRUE(t.s.image.Sauce()->CommentLines.empty());
  EXPECT_EQ(t.s.image.Sauce()->Comments, 0);
  EXPECT_EQ(t.s.image.Sauce()->Title, "Dark Harbour");
}

TEST(SaucePage, EscLeavesTheImageAsItWas) {
  const std::optional<SauceRecord> records[] = {std::nullopt, LoadedRecord()};
  for (const auto& record : records) {
    ScriptedSession t;
    t.s.image.SetSauce(record);
    // Both text edits are finished with Enter, so the Esc that follows at the item prompt has to
    // discard accepted changes, not just an open field.
    t.keys.Type({Char('1'), Char('z'), Enter, Char('4'), Char('c'), Char('w'), Enter});
    t.keys.Type({Char('x'), Esc});  // x is not an item
    SaucePage(t.s);
    EXPECT_EQ(t.s.image.Sauce(), record);
    EXPECT_FALSE(t.s.image.Ice());
    EXPECT_FALSE(t.s.state.Modified);
    EXPECT_TRUE(t.keys.Empty());
  }
}

}  // namespace
}  // namespace vantorel::testing
