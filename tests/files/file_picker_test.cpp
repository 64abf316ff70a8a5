#include "files/file_picker.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>

#include "codecs/file_names.h"
#include "codecs/sauce.h"
#include "files/load_image.h"
#include "files/save_image.h"
#include "platform/files.h"
#include "support/script.h"
#include "text/strings.h"

namespace vantorel::testing {
namespace {

namespace fs = std::filesystem;

// Returns the path so that a member initializer can create the directory and keep its name in one
// step.
std::string MakeDirectory(const std::string& path) {
  fs::create_directory(path);
  return path;
}

// A picker session in a temporary directory: art/ is the directory being browsed, beside
// the session's own files.
struct PickerSession : ScriptedSession {
  // The order of these members matters: the base supplies dir, art is created inside it, and only
  // then can here enter it. Destruction runs the other way, so the directory is left before the
  // base goes.
  std::string art = MakeDirectory(dir.File("art"));
  ScopedCurrentDirectory here{art};

  void Touch(const std::string& name) { dir.Write("art/" + name, ""); }
  // Runs the picker on the keys, then Esc when they did not end it.
  std::string Pick(const std::vector<KeyCode>& script) {
    // Esc is queued last as a stop. If the picker returns earlier, at least that key remains,
    // which is what endedBeforeEsc records. The rest is then drained so that the next Pick starts
    // with an empty queue.
    keys.Type(script);
    keys.Type(Esc);
    std::string result = PickFile(s);
    endedBeforeEsc = !keys.Empty();
    while (!keys.Empty()) keys.ReadKey();
    return result;
  }
  bool endedBeforeEsc = false;
  // Skips the frame in column 1 and takes columns 2..20, the 19 characters that Entry builds.
  std::string ListRow(int i) const { return Row(i + 1).substr(1, 19); }  // list row i = 1..20
  bool Selected(int i) const { return console.At(2, i + 1).Attr == 0x70; }
  std::string Field() const { return RowTrimmed(25); }
};

// A name padded to 12 plus 7 for the directory mark or spaces gives the 19 columns of a list row.
std::string Entry(const std::string& name, bool directory = false) {
  return PadRight(name, 12) + (directory ? "  <DIR>" : "       ");
}

std::vector<KeyCode> Repeat(KeyCode key, int n) {
  return std::vector<KeyCode>(static_cast<size_t>(n), key);
}

TEST(PickFile, ListsDirectoriesFirstSortedAndHidesDotFilesAndSpecialEntries) {
  PickerSession t;
  t.Touch("beta.ans");
  t.Touch("Alpha.ASC");
  t.Touch(".hidden");
  t.Touch("A-very-long-name.ans");
  fs::create_directory(t.art + "/zdir");
  fs::create_directory(t.art + "/.git");
  // A named pipe is neither a regular file nor a directory, so it must be missing from the list.
  mkfifo((t.art + "/pipe").c_str(), 0600);
  EXPECT_EQ(t.Pick({}), "");
  EXPECT_EQ(t.Row(1).substr(0, 22), std::string(21, '\xDC') + " ");
  EXPECT_EQ(t.Row(22).substr(0, 22), std::string(21, '\xDF') + " ");
  EXPECT_EQ(t.console.At(1, 2).Char, 0xDB);
  EXPECT_EQ(t.console.At(21, 2).Char, 0xDB);
  EXPECT_EQ(t.ListRow(1), Entry("<Previous>", true));
  EXPECT_EQ(t.ListRow(2), Entry("zdir", true));
  EXPECT_EQ(t.ListRow(3), Entry("A-very-long\xAF"));
  // A name over 12 characters shows its first 11 and the mark 0xAF.
  EXPECT_EQ(t.ListRow(4), Entry("Alpha.ASC"));
  EXPECT_EQ(t.ListRow(5), Entry("beta.ans"));
  EXPECT_EQ(t.ListRow(6), Entry(""));
  EXPECT_TRUE(t.Selected(1));
  EXPECT_FALSE(t.Selected(2));
  EXPECT_EQ(t.console.At(2, 3).Attr, 0x1F);
  // The list starts in column 2, so after 12 name columns and two spaces the mark begins in column
  // 16.
  EXPECT_EQ(t.console.At(16, 2).Attr & 0x0F, 0x0E);  // <DIR> in yellow
  EXPECT_EQ(t.RowTrimmed(23), "Current Directory : " + t.art);
  EXPECT_EQ(t.Field(), "<Previous>");
}

TEST(PickFile, SelectingALongNameHandsOverTheWholeName) {
  PickerSession t;
  t.Touch("A-very-long-name.ans");
  EXPECT_EQ(t.Pick({Down, Enter}), t.art + "/A-very-long-name.ans");
}

// Entry n is Fnn, with <Previous> as entry 1. After 25 Downs entry 26 is selected, and the 20 rows
// show 7..26 with the selection at the bottom.
TEST(PickFile, WindowFollowsTheSelectionThroughThirtyEntries) {
  PickerSession t;  // <Previous> and 29 files: 30 entries
  for (int i = 2; i <= 30; ++i) t.Touch("F" + TwoDigits(i) + ".ANS");
  auto down25 = Repeat(Down, 25);
  t.Pick(down25);
  EXPECT_EQ(t.ListRow(1), Entry("F07.ANS"));
  EXPECT_EQ(t.ListRow(20), Entry("F26.ANS"));
  EXPECT_TRUE(t.Selected(20));
  EXPECT_EQ(t.Field(), "F26.ANS");

  // PgUp goes back 22 entries, two more than the list shows: from 26 to 4, which becomes the top
  // row.
  down25.push_back(PgUp);
  t.Pick(down25);
  EXPECT_EQ(t.ListRow(1), Entry("F04.ANS"));
  EXPECT_EQ(t.ListRow(20), Entry("F23.ANS"));
  EXPECT_TRUE(t.Selected(1));

  t.Pick({PgDn, PgDn});  // stops at the last entry
  EXPECT_EQ(t.ListRow(1), Entry("F11.ANS"));
  EXPECT_EQ(t.ListRow(20), Entry("F30.ANS"));
  EXPECT_TRUE(t.Selected(20));

  t.Pick({Char('x'), Up});  // Up at the first entry stays there but takes its name again
  EXPECT_TRUE(t.Selected(1));
  EXPECT_EQ(t.Field(), "<Previous>");
}

TEST(PickFile, TypedNamesGetTheBrowsedDirectoryAndTheDefaultExtension) {
  TempDir home;
  const char* savedHome = std::getenv("HOME");
  // Copied before setenv, which may invalidate the pointer from getenv. Later the pointer is only
  // tested for null, to tell an unset HOME from an empty one.
  const std::string saved = savedHome ? savedHome : "";
  setenv("HOME", home.path().c_str(), 1);
  struct Case {
    std::string typed, result;  // a result without a leading "/" is in art/
  };
  // The added extension follows the case of the typed name. A leading slash or ~/ replaces the
  // browsed directory, while D: is just part of a file name.
  const Case cases[] = {
      {"FOO", "FOO.ASC"},          {"FOO.ANS", "FOO.ANS"},         {"foo", "foo.asc"},
      {"sub/x", "sub/x.asc"},      {"/pics/X.ANS", "/pics/X.ANS"}, {"/X", "/X.ASC"},
      {"~/x", home.File("x.asc")}, {"D:NEW", "D:NEW.ASC"},
  };
  for (const Case& c : cases) {
    PickerSession t;
    std::vector<KeyCode> keys = Text(c.typed);
    keys.push_back(Enter);
    const std::string expected = c.result.starts_with('/') ? c.result : t.art + "/" + c.result;
    EXPECT_EQ(t.Pick(keys), expected) << c.typed;
  }
  if (savedHome)
    setenv("HOME", saved.c_str(), 1);
  else
    unsetenv("HOME");
}

// The default extension is for names that match no listed file. README comes back bare even after
// a letter is deleted and retyped, but READM names nothing here and gets .ASC.
TEST(PickFile, ASelectedFileIsTakenAsItStands) {
  PickerSession t;
  t.Touch("README");
  EXPECT_EQ(t.Pick({Down, Enter}), t.art + "/README");
  EXPECT_EQ(t.Pick({Down, Backspace, Char('E'), Enter}), t.art + "/README");  // the same name
  EXPECT_EQ(t.Pick({Down, Backspace, Enter}), t.art + "/READM.ASC");
}

// <Previous> is no file name, so one Backspace removes it whole, while a file's name loses one
// character at a time.
TEST(PickFile, BackspaceClearsPreviousThenEditsTheField) {
  PickerSession t;
  t.Pick({Backspace});
  EXPECT_EQ(t.Field(), "");
  t.Pick({Backspace, Char('a'), Char('b'), Backspace});
  EXPECT_EQ(t.Field(), "a");
  t.Touch("LOGO.ANS");
  t.Pick({Down, Backspace, Backspace});
  EXPECT_EQ(t.Field(), "LOGO.A");
  t.Pick({Down, Char('Q')});  // a character replaces a field that was not typed
  EXPECT_EQ(t.Field(), "Q");
}

// The limit is on typing alone: the extension is still added to the 70 characters, giving a name
// of 74.
TEST(PickFile, TheSeventyFirstTypedCharacterIsIgnored) {
  PickerSession t;
  std::vector<KeyCode> keys = Text(std::string(71, 'x'));
  keys.push_back(Enter);
  EXPECT_EQ(t.Pick(keys), t.art + "/" + std::string(70, 'x') + ".asc");
}

TEST(PickFile, EnterOnADirectoryBrowsesItAndTheStartIsRestored) {
  PickerSession t;
  fs::create_directory(t.art + "/sub");
  t.dir.Write("art/sub/IN.ANS", "");
  t.dir.Write("TOP.ANS", "");
  // In both directories entry 1 is <Previous>, so one Down reaches sub and then, inside it,
  // IN.ANS.
  EXPECT_EQ(t.Pick({Down, Enter, Down, Enter}), t.art + "/sub/IN.ANS");
  EXPECT_EQ(CurrentDirectory(), t.art);

  EXPECT_EQ(t.Pick({Enter}), "");  // <Previous>, then Esc
  EXPECT_EQ(t.RowTrimmed(23), "Current Directory : " + t.dir.path());
  EXPECT_EQ(t.ListRow(2), Entry("art", true));
  EXPECT_EQ(t.ListRow(3), Entry("TOP.ANS"));
  EXPECT_EQ(CurrentDirectory(), t.art);

  // With no keys queued the read throws out of the picker, so the directory must be restored
  // during unwinding too.
  EXPECT_THROW(PickFile(t.s), ScriptExhausted);  // leaving by any way restores it
  EXPECT_EQ(CurrentDirectory(), t.art);
}

// List row i shows on screen row i + 1, columns 2..20.
TEST(PickFile, APressOnANameChoosesItAndTheWheelMovesTheSelection) {
  PickerSession t;
  fs::create_directory(t.art + "/sub");
  t.dir.Write("art/sub/IN.ANS", "");
  t.Touch("A.ANS");
  t.Touch("B.ANS");
  t.keys.Mouse(MouseAction::Press, 5, 3);   // sub
  t.keys.Mouse(MouseAction::Press, 25, 3);  // right of the list
  // By now sub is listed with two entries, <Previous> and IN.ANS, so screen row 4 is empty. The
  // release that follows is over <Previous> and would go back up if it counted as a press.
  t.keys.Mouse(MouseAction::Press, 5, 4);   // past the list's end
  t.keys.Mouse(MouseAction::Release, 5, 2);
  t.keys.Mouse(MouseAction::Press, 20, 3);  // IN.ANS
  EXPECT_EQ(t.Pick({}), t.art + "/sub/IN.ANS");
  EXPECT_TRUE(t.endedBeforeEsc);

  // The four entries are <Previous>, sub, A.ANS and B.ANS. Four steps down stop at the fourth and
  // one up gives A.ANS; without the stop it would be B.ANS. The wheel works although the pointer
  // is off the list.
  for (int i = 0; i < 4; ++i) t.keys.Mouse(MouseAction::WheelDown, 40, 10);
  t.keys.Mouse(MouseAction::WheelUp, 40, 10);
  EXPECT_EQ(t.Pick({Enter}), t.art + "/A.ANS");
}

// A mask ignores case and applies to directories as well, so other and <Previous> both drop out of
// the list.
TEST(PickFile, MasksFilterDirectoriesAndFiles) {
  PickerSession t;
  t.Touch("A.ANS");
  t.Touch("b.ans");
  t.Touch("C.BIN");
  fs::create_directory(t.art + "/D.ANS");
  fs::create_directory(t.art + "/other");
  std::vector<KeyCode> keys = Text("*.ANS");
  keys.push_back(Enter);
  t.Pick(keys);
  EXPECT_EQ(t.ListRow(1), Entry("D.ANS", true));
  EXPECT_EQ(t.ListRow(2), Entry("A.ANS"));
  EXPECT_EQ(t.ListRow(3), Entry("b.ans"));
  EXPECT_EQ(t.ListRow(4), Entry(""));
  EXPECT_EQ(t.Field(), "D.ANS");

  keys = Text("*.ZZZ\r");
  keys.push_back(Down);
  t.Pick(keys);
  // The placeholder is shown as selected but is no entry, so the field stays empty and Down does
  // not move off it.
  EXPECT_EQ(t.ListRow(1), Entry("No Files"));
  EXPECT_TRUE(t.Selected(1));
  EXPECT_EQ(t.Field(), "");
}

TEST(PickFile, AMaskWithADirectoryPartBrowsesThere) {
  PickerSession t;
  fs::create_directory(t.art + "/sub");
  t.dir.Write("art/sub/X1.BIN", "");
  t.dir.Write("art/sub/Y1.BIN", "");
  t.Pick(Text("sub/x*.bin\r"));
  EXPECT_EQ(t.RowTrimmed(23), "Current Directory : " + t.art + "/sub/X1.BIN");
  EXPECT_EQ(t.ListRow(1), Entry("X1.BIN"));
  EXPECT_EQ(t.ListRow(2), Entry(""));
  EXPECT_EQ(t.Pick(Text("/vantorel-no-such-name*.zzz\r")), "");
  EXPECT_EQ(t.RowTrimmed(23), "Current Directory : /");
  EXPECT_EQ(t.ListRow(1), Entry("No Files"));
  EXPECT_EQ(t.Pick(Text("nodir/*.*\r")), "");  // a directory that cannot be entered ends it
  EXPECT_TRUE(t.endedBeforeEsc);
  EXPECT_EQ(CurrentDirectory(), t.art);
}

TEST(PickFile, ALongDirectoryShowsItsEndAndLeavesTheCallersRowAlone) {
  PickerSession t;
  const std::string longName(70, 'd');
  fs::create_directory(t.art + "/" + longName);
  t.console.GotoXY(1, 24);
  t.console.Write("the caller's question");
  t.Pick({Down, Enter});
  const std::string shown = t.RowTrimmed(23);
  // The label takes 20 columns and the mark 0xAF one, which leaves 58 for the end of the path: 79
  // in all, one short of the full row.
  EXPECT_EQ(shown.size(), 79u);
  EXPECT_EQ(shown.substr(0, 21), "Current Directory : \xAF");
  EXPECT_EQ(shown.substr(21), std::string(58, 'd'));
  EXPECT_EQ(t.RowTrimmed(24), "the caller's question");
}

// The list cuts a long name to its column in 80 x 25, row 23 shows the highlighted entry's
// whole name after the directory (which gives way from its left), and a wider window
// widens the list column.
TEST(PickFile, ShowsLongNamesWholeOnRow23AndWiderInAWiderWindow) {
  const std::string name = "x0-defcon25-a-rather-long-name.ans";
  {
    PickerSession t;
    t.Touch(name);
    t.Pick({Down});
    EXPECT_EQ(t.ListRow(2), Entry("x0-defcon25\xAF"));
    EXPECT_EQ(t.RowTrimmed(23), "Current Directory : " + ShownPath(t.art + "/" + name, 59));
    EXPECT_EQ(t.console.At(80 - static_cast<int>(name.size()), 23).Attr, 0x0F);  // white
    EXPECT_EQ(t.console.At(79 - static_cast<int>(name.size()), 23).Attr, 0x07);
  }
  {
    PickerSession t;
    const std::string longer(75, 'n');
    t.Touch(longer);
    t.Pick({Down});
    EXPECT_EQ(t.RowTrimmed(23), "Current Directory : \xAF" + longer.substr(17));
  }
  {
    PickerSession t;
    t.display.size = {132, 50};
    t.Touch(name);
    t.Pick({Down});
    EXPECT_EQ(t.console.Cols(), 132);  // while picking; fitted to the window afterwards
    EXPECT_EQ(t.Row(3).substr(1, 64), PadRight(name, 64));
    EXPECT_EQ(t.Row(3).substr(65, 8), "       \xDB");
  }
}

// The highlighted file's size, and the width x height, title and author of its record, on
// row 22 beside the box.
TEST(PickFile, ShowsTheHighlightedFilesSizeAndRecord) {
  PickerSession t;
  SauceRecord record;
  record.Title = "Neon Rain";
  record.Author = "ann";
  record.DataType = 1;
  record.TInfo1 = 80;
  record.TInfo2 = 25;
  t.dir.Write("art/a.ans", std::string(1234, 'x') + SauceBytes(record));
  t.dir.Write("art/b.asc", "plain");
  fs::create_directory(t.art + "/c");
  t.Pick({Down, Down});
  EXPECT_EQ(t.Row(22).substr(21), " 1,363 bytes  80 x 25  Neon Rain by ann" + std::string(20, ' '));
  t.Pick({Down, Down, Down});
  EXPECT_EQ(t.RowTrimmed(22).substr(21), " 5 bytes");
  t.Pick({Down});
  EXPECT_EQ(t.RowTrimmed(22).size(), 21u) << "nothing for a folder";
}

// A typed folder's path, relative, absolute or with a last "/", is browsed.
TEST(PickFile, ATypedFolderIsEntered) {
  for (const std::string typed : {"sub", "sub/", "SUBPATH"}) {
    PickerSession t;
    fs::create_directory(t.art + "/sub");
    t.dir.Write("art/sub/IN.ANS", "");
    const std::string path = typed == "SUBPATH" ? t.art + "/sub" : typed;
    t.Pick(Text(path + "\r"));
    EXPECT_FALSE(t.endedBeforeEsc) << typed;
    EXPECT_EQ(t.ListRow(2), Entry("IN.ANS")) << typed;
    EXPECT_EQ(t.RowTrimmed(23), "Current Directory : " + t.art + "/sub") << typed;
  }
}

// The picker opens in the folder of the last load or save; in the current one when that
// folder is gone.
TEST(PickFile, OpensInTheFolderOfTheLastLoadOrSave) {
  PickerSession t;
  fs::create_directory(t.art + "/sub");
  t.Touch("HERE.ANS");
  t.dir.Write("art/sub/THERE.ANS", "x");
  t.keys.Type(Text("sub/THERE.ANS\r"));
  LoadImage(t.s);
  EXPECT_EQ(t.s.state.FileFolder, t.art + "/sub");
  t.Pick({Down});
  EXPECT_EQ(t.ListRow(2), Entry("THERE.ANS"));
  EXPECT_EQ(CurrentDirectory(), t.art);

  t.keys.Type({Char('A'), Enter, Enter});
  t.keys.Type(Text(t.art + "/SAVED\r"));
  SaveWholeImage(t.s);
  t.Pick({Down});
  EXPECT_EQ(t.ListRow(3), Entry("HERE.ANS"));

  t.s.state.FileFolder = t.art + "/gone";
  t.Pick({Down});
  EXPECT_EQ(t.ListRow(3), Entry("HERE.ANS"));
}

TEST(PickFile, ListsAtMostFiveHundredEntries) {
  PickerSession t;
  // Numbers are padded with zeros to three digits so that sorting by name keeps them in numeric
  // order.
  for (int i = 1; i <= 510; ++i)
    t.Touch("F" + PadRight(std::string(3 - IntToStr(i).size(), '0') + IntToStr(i), 3));
  // Thirty pages go well past 500 entries, so the selection rests on the last one kept. With
  // <Previous> first, entry 500 is F499.
  t.Pick(Repeat(PgDn, 30));
  EXPECT_EQ(t.ListRow(20), Entry("F499"));  // <Previous> is entry 1
  EXPECT_TRUE(t.Selected(20));
}

}  // namespace
}  // namespace vantorel::testing
