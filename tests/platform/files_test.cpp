#include "platform/files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "support/file_size_limit.h"
#include "support/script.h"
#include "support/time_bound.h"

namespace vantorel::testing {
namespace {

namespace fs = std::filesystem;

// Keeps the order of the entries, so that a comparison also checks the sorting.
std::vector<std::string> Names(const std::vector<DirEntry>& entries) {
  std::vector<std::string> names;
  for (const DirEntry& e : entries) names.push_back(e.Name);
  return names;
}

TEST(ResolveExistingName, TakesTheExactNameElseTheOneThatDiffersOnlyInCase) {
  TempDir d;
  d.Write("LOGO.ASC", "x");
  d.Write("Mixed.ans", "x");
  // Two names that differ only in case need a file system that tells them apart.
  d.Write("twin", "x");
  d.Write("TWIN", "x");
  EXPECT_EQ(ResolveExistingName(d.File("LOGO.ASC")), d.File("LOGO.ASC"));
  EXPECT_EQ(ResolveExistingName(d.File("logo.asc")), d.File("LOGO.ASC"));
  EXPECT_EQ(ResolveExistingName(d.File("MIXED.ANS")), d.File("Mixed.ans"));
  EXPECT_EQ(ResolveExistingName(d.File("Twin")), d.File("Twin"));  // two candidates: none
  EXPECT_EQ(ResolveExistingName(d.File("none")), d.File("none"));
  // Changes the directory of the whole process until the end of the test. A bare name must then
  // come back bare, with no directory put in front.
  ScopedCurrentDirectory here(d.path());
  EXPECT_EQ(ResolveExistingName("logo.ASC"), "LOGO.ASC");
  EXPECT_TRUE(FileExists("logo.asc"));
  EXPECT_EQ(ReadFile("mixed.ANS"), "x");
}

// The input of a conversion is read as the reader finds it (its case resolved, "." and ".."
// taken away); the output is written as ReplaceFile takes it (links followed).
TEST(WouldWriteOver, ComparesTheFileWrittenWithTheFileRead) {
  TempDir d;
  d.Write("art.ans", "x");
  d.Write("other.ans", "y");
  fs::create_directory(d.File("sub"));
  fs::create_symlink(d.File("art.ans"), d.File("link.ans"));
  fs::create_hard_link(d.File("art.ans"), d.File("hard.ans"));
  const struct {
    std::string written, read;
    bool over;
  } cases[] = {
      {"art.ans", "art.ans", true},
      {"art.ans", "ART.ANS", true},  // the reader finds art.ans
      {"art.ans", "Art.Ans", true},
      {"ART.ANS", "art.ans", false},  // a new file of that exact name
      {"link.ans", "art.ans", true},
      {"art.ans", "LINK.ANS", true},
      {"hard.ans", "ART.ANS", true},
      {"./sub/../art.ans", "art.ans", true},
      {"art.ans", "./sub/../ART.ANS", true},
      {"art.ans", "./gone/../art.ans", true},  // the reader takes ".." away by name
      {"other.ans", "ART.ANS", false},
      {"new.ans", "art.ans", false},
      {"art.ans", "", false},
  };
  ScopedCurrentDirectory here(d.path());
  for (const auto& c : cases)
    EXPECT_EQ(WouldWriteOver(c.written, c.read), c.over) << c.written << " " << c.read;
}

TEST(FileExists, OnlyRegularFiles) {
  TempDir d;
  fs::create_directory(d.File("sub"));
  d.Write("file", "");
  EXPECT_TRUE(FileExists(d.File("file")));
  EXPECT_FALSE(FileExists(d.File("sub")));
  EXPECT_FALSE(FileExists(d.File("missing")));
  EXPECT_TRUE(PathExists(d.File("sub")));
  EXPECT_FALSE(PathExists(d.File("FILE")));  // exact names only
  EXPECT_FALSE(ReadFile(d.File("missing")).has_value());
}

TEST(ReadFile, AReadErrorIsNoEndOfFile) {
  TempDir d;
  d.Write("empty", "");
  EXPECT_EQ(ReadFile(d.File("empty")), "");
  if (!fs::is_regular_file("/proc/self/mem")) GTEST_SKIP() << "needs /proc/self/mem";
  // It counts as a regular file, yet nothing is mapped at address 0, so the read fails. The result
  // has to be no value, not the empty string that a truly empty file gives.
  EXPECT_TRUE(FileExists("/proc/self/mem"));  // reading it at offset 0 fails
  EXPECT_FALSE(ReadFile("/proc/self/mem").has_value());
}

// Names of what is no regular file, in `d`: a FIFO, links to it and to a device, a directory,
// and nothing at all.
std::vector<std::string> NoRegularFiles(const TempDir& d) {
  // Opening a FIFO normally waits for the other end, and /dev/zero never ends, so a careless read
  // of either would not return. The last name in the list is never created.
  mkfifo(d.File("fifo").c_str(), 0600);
  fs::create_symlink(d.File("fifo"), d.File("to-fifo"));
  fs::create_symlink("/dev/zero", d.File("to-zero"));
  fs::create_directory(d.File("dir"));
  return {"fifo", "to-fifo", "to-zero", "dir", "missing"};
}

TEST(ReadRegularFile, AnythingButARegularFileIsNotReadAndNeverBlocks) {
  TempDir d;
  for (const std::string& name : NoRegularFiles(d)) {
    const std::optional<std::string> outcome = RunWithin(kCallBound, [&] {
      const FileContent file = ReadRegularFile(d.File(name));
      if (!file.bytes.empty()) return std::string("read");
      return std::string(file.outcome == ReadOutcome::Missing      ? "missing"
                         : file.outcome == ReadOutcome::NotRegular ? "not regular"
                                                                   : "other");
    });
    EXPECT_EQ(outcome, name == "missing" ? "missing" : "not regular") << name;
  }
  d.Write("art", "x");
  fs::create_symlink(d.File("art"), d.File("to-art"));
  EXPECT_EQ(ReadFile(d.File("to-art")), "x");
}

// The write routines refuse what is no regular file, at once, even a FIFO that has a
// reader (which a plain open would write into); a missing name is created.
TEST(WriteFile, WritesRegularFilesOnlyAndNeverBlocks) {
  TempDir d;
  std::vector<std::string> names = NoRegularFiles(d);
  mkfifo(d.File("read-fifo").c_str(), 0600);
  // O_NONBLOCK lets this open return although nobody has the FIFO open for writing.
  const int reader = ::open(d.File("read-fifo").c_str(), O_RDONLY | O_NONBLOCK);
  names.push_back("read-fifo");
  for (const std::string& name : names) {
    const std::optional<std::string> outcome = RunWithin(kCallBound, [&] {
      // One letter for each routine that reports success: "wr" is expected for the missing name,
      // which can be created, and "--" for the rest.
      return std::string(WriteFile(d.File(name), "x") ? "w" : "-") +
             (ReplaceFile(d.File(name), "x") ? "r" : "-");
    });
    EXPECT_EQ(outcome, name == "missing" ? "wr" : "--") << name;
  }
  char byte = 0;
  // An empty pipe gives 0 when no writer is left and -1 when one still has it open; 1 would mean
  // that a byte got through.
  EXPECT_LE(::read(reader, &byte, 1), 0);  // nothing went into the pipe
  ::close(reader);
  EXPECT_EQ(d.Read("missing"), "x");
}

TEST(ReadRegularFile, AFileOverTheLimitIsTooLargeAndNotRead) {
  TempDir d;
  d.Write("huge", "");
  // One byte over the limit, the smallest size that must be refused.
  fs::resize_file(d.File("huge"), kMaxFileBytes + 1);  // sparse: nothing written
  EXPECT_EQ(ReadRegularFile(d.File("huge")).outcome, ReadOutcome::TooLarge);
}

TEST(ReplaceFile, WritesNewAndExistingFilesKeepingTheModeAndLeavingNothingBeside) {
  TempDir d;
  ASSERT_TRUE(ReplaceFile(d.File("new.ans"), "fresh"));
  EXPECT_EQ(d.Read("new.ans"), "fresh");
  d.Write("old.ans", "old content");
  chmod(d.File("old.ans").c_str(), 0640);
  ASSERT_TRUE(ReplaceFile(d.File("old.ans"), "replaced"));
  EXPECT_EQ(d.Read("old.ans"), "replaced");
  struct stat info {};
  stat(d.File("old.ans").c_str(), &info);
  EXPECT_EQ(info.st_mode & 0777, 0640u);
  // The iterator leaves out "." and "..", so 2 means the two files and no temporary one.
  EXPECT_EQ(std::distance(fs::directory_iterator(d.path()), fs::directory_iterator()), 2);
}

TEST(ReplaceFile, FollowsALinkAndRefusesADirectory) {
  TempDir d;
  fs::create_directory(d.File("art"));
  d.Write("art/real.ans", "old");
  // The link's target is relative to the directory of the link, not to the current one.
  fs::create_symlink("art/real.ans", d.File("link.ans"));
  ASSERT_TRUE(ReplaceFile(d.File("link.ans"), "new"));
  // Putting a new file at the link's own path would have turned the link into a plain file and
  // left the real one old.
  EXPECT_TRUE(fs::is_symlink(d.File("link.ans")));
  EXPECT_EQ(d.Read("art/real.ans"), "new");
  EXPECT_FALSE(ReplaceFile(d.File("art"), "x"));
  // A missing directory is not created on the way.
  EXPECT_FALSE(ReplaceFile(d.File("gone/x.ans"), "x"));
  EXPECT_TRUE(fs::is_directory(d.File("art")));
}

TEST(ReplaceFile, AFailedWriteLeavesTheOldFileWholeAndRemovesTheNewOne) {
  TempDir d;
  const std::string old(3000, 'o');
  d.Write("full.ans", old);
  // The 2000 new bytes cannot fit under a limit of 1000. The callback gives 1 if ReplaceFile
  // claims success, so a status of 0 means that it reported the failure.
  int status = RunWithFileSizeLimit(
      1000, [&] { return ReplaceFile(d.File("full.ans"), std::string(2000, 'n')) ? 1 : 0; });
  EXPECT_EQ(status, 0);
  EXPECT_EQ(d.Read("full.ans"), old);
  EXPECT_EQ(std::distance(fs::directory_iterator(d.path()), fs::directory_iterator()), 1);
}

TEST(ReplaceFile, LeavesAWriteProtectedFileAlone) {
  TempDir d;
  d.Write("kept.ans", "old");
  chmod(d.File("kept.ans").c_str(), 0444);
  // Root may write anything: the child takes an ordinary user's rights to see the protection.
  constexpr uid_t kNobody = 65534;
  // The child must own both the directory and the file. It could then rename a new file over the
  // old one whatever the old one's mode, so only respect for the file's own protection keeps the
  // content.
  if (geteuid() == 0) {
    ASSERT_EQ(chown(d.path().c_str(), kNobody, kNobody), 0);
    ASSERT_EQ(chown(d.File("kept.ans").c_str(), kNobody, kNobody), 0);
  }
  pid_t child = fork();
  if (child == 0) {
    // The group goes first, because after setuid the process no longer has the right to change it.
    if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(2);
    if (ReplaceFile(d.File("kept.ans"), "new")) _exit(1);
    // Status 0 means that the protected file was refused and its neighbour written; 1 is a
    // replaced file, 2 a failed change of user, 3 a failed neighbour. _exit keeps the child from
    // running the destructors, which belong to the parent's test.
    _exit(ReplaceFile(d.File("beside.ans"), "new") ? 0 : 3);  // the directory itself is writable
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(d.Read("kept.ans"), "old");
  EXPECT_EQ(std::distance(fs::directory_iterator(d.path()), fs::directory_iterator()), 2);
}

TEST(ReplaceFile, FollowsALinkToAFileThatDoesNotExistYet) {
  TempDir d;
  fs::create_directory(d.File("art"));
  fs::create_symlink("art/new.ans", d.File("link.ans"));
  // Two links in a row, the second of them relative, lead to a name that does not exist; the file
  // has to appear at the far end.
  fs::create_symlink(d.File("link.ans"), d.File("chain.ans"));
  ASSERT_TRUE(ReplaceFile(d.File("chain.ans"), "new"));
  EXPECT_TRUE(fs::is_symlink(d.File("chain.ans")));
  EXPECT_TRUE(fs::is_symlink(d.File("link.ans")));
  EXPECT_EQ(d.Read("art/new.ans"), "new");
  // A link to itself never reaches a file, so the call must give up and leave the link in place.
  fs::create_symlink("loop.ans", d.File("loop.ans"));
  EXPECT_FALSE(ReplaceFile(d.File("loop.ans"), "x"));
  EXPECT_TRUE(fs::is_symlink(d.File("loop.ans")));
}

// chown and setuid take plain numbers, so no account with this id has to exist.
constexpr uid_t kNobody = 65534;

// The word struct is needed because the function stat hides the type of the same name. If the call
// fails, the test is marked as failed and the caller gets a zeroed struct.
struct stat StatOf(const std::string& path) {
  struct stat info {};
  EXPECT_EQ(stat(path.c_str(), &info), 0) << path;
  return info;
}

TEST(ReplaceFile, KeepsTheOwnerAndGroup) {
  if (geteuid() != 0) GTEST_SKIP() << "giving a file to another owner takes root";
  TempDir d;
  d.Write("theirs.ans", "old");
  ASSERT_EQ(chown(d.File("theirs.ans").c_str(), kNobody, kNobody), 0);
  chmod(d.File("theirs.ans").c_str(), 0604);
  ASSERT_TRUE(ReplaceFile(d.File("theirs.ans"), "new"));
  const struct stat info = StatOf(d.File("theirs.ans"));
  // Run as root, a newly made file would belong to root, so the old owner and group have to be
  // given to it.
  EXPECT_EQ(info.st_uid, kNobody);
  EXPECT_EQ(info.st_gid, kNobody);
  // The wider mask also covers the set-user, set-group and sticky bits, none of which may turn up.
  EXPECT_EQ(info.st_mode & 07777, 0604u);
  EXPECT_EQ(d.Read("theirs.ans"), "new");
  EXPECT_EQ(std::distance(fs::directory_iterator(d.path()), fs::directory_iterator()), 1);
}

// A user who may write another owner's file but cannot give a new file that owner.
TEST(ReplaceFile, AnotherOwnersFileIsOverwrittenInPlace) {
  if (geteuid() != 0) GTEST_SKIP() << "needs two other users, which takes root to set up";
  constexpr uid_t kOwner = kNobody - 1;
  TempDir d;
  d.Write("shared.ans", "old content");
  // The child runs as kNobody: it can create files in this directory and write the shared one
  // through its 0666 mode, but only root could hand a new file to kOwner.
  ASSERT_EQ(chown(d.path().c_str(), kNobody, kNobody), 0);
  ASSERT_EQ(chown(d.File("shared.ans").c_str(), kOwner, kOwner), 0);
  chmod(d.File("shared.ans").c_str(), 0666);
  // The inode number tells the two ways apart: writing in place keeps it, while renaming a new
  // file over the name changes it.
  const ino_t inode = StatOf(d.File("shared.ans")).st_ino;
  pid_t child = fork();
  if (child == 0) {
    if (setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(2);
    _exit(ReplaceFile(d.File("shared.ans"), "new") ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  const struct stat info = StatOf(d.File("shared.ans"));
  EXPECT_EQ(info.st_uid, kOwner);
  EXPECT_EQ(info.st_gid, kOwner);
  EXPECT_EQ(info.st_ino, inode);
  EXPECT_EQ(d.Read("shared.ans"), "new");
  EXPECT_EQ(std::distance(fs::directory_iterator(d.path()), fs::directory_iterator()), 1);
}

TEST(ReplaceFile, AHardLinkedFileStaysLinked) {
  TempDir d;
  d.Write("one.ans", "old content");
  fs::create_hard_link(d.File("one.ans"), d.File("two.ans"));
  ASSERT_TRUE(ReplaceFile(d.File("one.ans"), "new"));
  EXPECT_EQ(d.Read("one.ans"), "new");
  // The second name sees the new content only if the shared file itself was written; a rename
  // would have left it with the old content and a link count of 1.
  EXPECT_EQ(d.Read("two.ans"), "new");
  EXPECT_EQ(StatOf(d.File("one.ans")).st_nlink, 2u);
  EXPECT_EQ(std::distance(fs::directory_iterator(d.path()), fs::directory_iterator()), 2);
}

TEST(ReplaceFile, AFailedWriteInPlacePutsTheOldContentBack) {
  TempDir d;
  const std::string old(3000, 'o');
  d.Write("one.ans", old);
  fs::create_hard_link(d.File("one.ans"), d.File("two.ans"));
  // The limit of 4000 lies between the two sizes: the 5000 new bytes cannot be written, but the
  // 3000 old ones can be put back.
  int status = RunWithFileSizeLimit(
      4000, [&] { return ReplaceFile(d.File("one.ans"), std::string(5000, 'n')) ? 1 : 0; });
  EXPECT_EQ(status, 0);
  EXPECT_EQ(d.Read("one.ans"), old);
  EXPECT_EQ(d.Read("two.ans"), old);
  EXPECT_EQ(std::distance(fs::directory_iterator(d.path()), fs::directory_iterator()), 2);
}

TEST(ReplaceFile, TakesTheLongestNamesTheSystemAllows) {
  TempDir d;
  // 251 + 4 = 255 bytes, the longest name that common Linux file systems take. A temporary name
  // made by adding to this one would be too long.
  const std::string name = std::string(251, 'n') + ".ANS";
  d.Write(name, "old");
  ASSERT_TRUE(ReplaceFile(d.File(name), "new"));
  EXPECT_EQ(d.Read(name), "new");
}

TEST(JoinPath, KeepsAbsoluteNamesExpandsHomeAndAppendsTheRest) {
  const char* savedHome = std::getenv("HOME");
  // Copied before setenv, which may make the pointer from getenv invalid. The pointer itself is
  // later tested only for null.
  std::string saved = savedHome ? savedHome : "";
  setenv("HOME", "/home/ann", 1);
  struct Case {
    std::string dir, name, expected;
  };
  // A directory of "/" gets no second slash. Only "~/" stands for the home directory, so "~x" is
  // an ordinary name, and "D:" is not treated as a drive.
  const Case cases[] = {
      {"/art", "NEW.ANS", "/art/NEW.ANS"}, {"/", "NEW.ANS", "/NEW.ANS"},
      {"/art", "/pics/X", "/pics/X"},      {"/art", "~/X.ANS", "/home/ann/X.ANS"},
      {"/art", "sub/x", "/art/sub/x"},     {"/art", "D:NEW", "/art/D:NEW"},
      {"/art", "~x", "/art/~x"},
  };
  for (const Case& c : cases) EXPECT_EQ(JoinPath(c.dir, c.name), c.expected) << c.name;
  if (savedHome)
    setenv("HOME", saved.c_str(), 1);
  else
    unsetenv("HOME");
}

TEST(ExpandPath, MakesNamesAbsoluteAndResolvesDotParts) {
  TempDir d;
  ScopedCurrentDirectory here(d.path());
  const std::string& cwd = d.path();
  EXPECT_EQ(ExpandPath("logo.ASC"), cwd + "/logo.ASC");
  // No directory "a" exists here, so the dot parts are worked out on the text alone.
  EXPECT_EQ(ExpandPath("./a/../Logo.ans"), cwd + "/Logo.ans");
  EXPECT_EQ(ExpandPath("/x/./y//z/.."), "/x/y");
  // Going up from the root stays at the root.
  EXPECT_EQ(ExpandPath("/../.."), "/");
}

TEST(ListDirectory, ParentFirstThenSortedIgnoringCaseWithMarks) {
  TempDir d;
  d.Write("beta.ans", "");
  d.Write("Alpha.ans", "");
  d.Write(".hidden", "");
  fs::create_directory(d.File("Cdir"));
  fs::create_directory_symlink("Cdir", d.File("dlink"));
  fs::create_symlink("missing", d.File("broken"));
  mkfifo(d.File("pipe").c_str(), 0600);
  std::vector<DirEntry> entries = ListDirectory(d.path());
  // Case is ignored, so "broken" comes before "Cdir", where byte order would put the capital
  // first. Directories are sorted in among the files; only ".." has a fixed place.
  EXPECT_EQ(Names(entries), (std::vector<std::string>{"..", ".hidden", "Alpha.ans", "beta.ans",
                                                      "broken", "Cdir", "dlink", "pipe"}));
  // The name must be in the list, since the result of the search is dereferenced without a check.
  auto find = [&](const std::string& name) {
    return *std::find_if(entries.begin(), entries.end(),
                         [&](const DirEntry& e) { return e.Name == name; });
  };
  EXPECT_TRUE(find("..").IsDirectory);
  EXPECT_FALSE(find("..").IsHidden);
  EXPECT_TRUE(find(".hidden").IsHidden);
  // A link to a directory counts as a directory, while a link without a target is marked as
  // system, just like the FIFO.
  EXPECT_TRUE(find("dlink").IsDirectory);
  EXPECT_TRUE(find("broken").IsSystem);
  EXPECT_TRUE(find("pipe").IsSystem);
  EXPECT_FALSE(find("Alpha.ans").IsSystem || find("Alpha.ans").IsDirectory);
}

TEST(ListDirectory, TheRootHasNoParent) {
  std::vector<DirEntry> entries = ListDirectory("/");
  // Stops the test here if the list is empty, because front() needs at least one entry.
  ASSERT_FALSE(entries.empty());
  EXPECT_NE(entries.front().Name, "..");
}

TEST(MaskMatches, DosMasksIgnoringCase) {
  struct Case {
    const char* mask;
    const char* name;
    bool matches;
  };
  // A final ".*" also accepts a name without an extension, so "L?GO.*" takes LOGO, but "?" needs
  // exactly one character and LGO.ANS fails. A star can run across dots, as in a.b.ans, and a mask
  // without a dot, such as LOGO, does not cover LOGO.ANS.
  const Case cases[] = {
      {"*.*", "LOGO.ANS", true},   {"*.*", "README", true},      {"*.*", "..", true},
      {"*.ANS", "logo.ans", true}, {"*.ANS", "logo.asc", false}, {"*.ANS", "..", false},
      {"*.ANS", "a.b.ans", true},  {"X*.BIN", "xmas.bin", true}, {"X*.BIN", "axe.bin", false},
      {"L?GO.*", "LOGO", true},    {"L?GO.*", "LGO.ANS", false}, {"*", "any.thing", true},
      {"LOGO", "logo", true},      {"LOGO", "LOGO.ANS", false},  {"a*b*c", "aXbYbZc", true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MaskMatches(c.mask, c.name), c.matches) << c.mask << " " << c.name;
}

}  // namespace
}  // namespace vantorel::testing
