#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantorel {

// File services. Paths use "/"; a leading "~/" means the home directory. Names keep their
// case; opening an existing file for reading takes the exact name, else the one name in
// that directory that matches it ignoring case.

// The name to open for reading `path`: itself when it exists, else the single entry of its
// directory equal to it ignoring case, else `path` unchanged.
std::string ResolveExistingName(const std::string& path);
// The most the program reads of any file: far above any art file, settings file or listing.
// A larger file is refused rather than read into memory whole.
inline constexpr size_t kMaxFileBytes = size_t{64} << 20;

enum class ReadOutcome { Read, Missing, Denied, NotRegular, TooLarge, Failed };
struct FileContent {
  ReadOutcome outcome = ReadOutcome::Missing;
  std::string bytes;  // the whole file, when Read
};
// How every file is read. Only a regular file (or a link to one) is read: anything else, a
// FIFO, device or directory, is NotRegular, and is never opened in a way that could block.
// Denied is a permission error; Failed any other error, a read error (no end of file) too.
FileContent ReadRegularFile(const std::string& path);
// The size of a regular file and its last `tailBytes` bytes (all of a shorter one), read as
// ReadRegularFile reads; nothing for anything else.
struct FileTail {
  uintmax_t Size = 0;
  std::string Bytes;
};
std::optional<FileTail> ReadFileTail(const std::string& path, size_t tailBytes);
// The content of a file ReadRegularFile read, or nothing.
std::optional<std::string> ReadFile(const std::string& path);
// True when `path` names a regular file that can be opened for reading.
bool FileExists(const std::string& path);
// True when something of exactly this name exists (no case-blind search, links not followed).
bool PathExists(const std::string& path);
// $HOME, else the user's entry in the password file, else "/".
std::string HomeDirectory();
// Creates the directory `path` and any missing parents; true when it is a directory after.
bool MakeDirectories(const std::string& path);
// True when new files can be made in the directory `dir`.
bool CanWriteIn(const std::string& dir);
// Creates or truncates `path` and writes `content`; false on any failure. Like every write
// routine here, it writes regular files only: anything else, a FIFO, device or directory, is
// refused and never opened in a way that could block.
// With Sync::ToDisk the data is on the disk before it returns true.
enum class Sync { No, ToDisk };
bool WriteFile(const std::string& path, std::string_view content, Sync sync = Sync::No);
// Creates `path`, which must not exist yet, and writes `content`; false when it exists or
// on any failure, which leaves no file behind.
bool CreateNewFile(const std::string& path, std::string_view content);
// The name of the file `path` leads to once every symbolic link is followed, even when the
// last one points to a file that does not exist yet; `path` itself when it is no link; ""
// for a loop or a link that cannot be read.
std::string FollowLinks(const std::string& path);
// Writes `content` to a new file beside the one `path` leads to (links followed) and renames
// it over that file only when the whole write succeeded; on failure the old file is untouched
// and the new one removed. The new file takes the old one's owner, group and mode; where it
// cannot (another owner's file) or where a new file would cut a hard link off, the old file
// itself is overwritten, its old content written back when a write fails.
bool ReplaceFile(const std::string& path, std::string_view content);
bool RenameFile(const std::string& from, const std::string& to);
// True when both names lead to one existing file (same device and inode).
bool SameFile(const std::string& a, const std::string& b);
// The name the reading routines open for `name`: ExpandPath, then ResolveExistingName.
std::string NameToRead(const std::string& name);
// True when writing `written` (the name given to ReplaceFile as it stands: links followed,
// no case-blind search, since a missing exact name makes a new file) would write over the
// file that reading `read` opens.
bool WouldWriteOver(const std::string& written, const std::string& read);
bool RemoveFile(const std::string& path);
// When `path` (links followed) was last changed, in seconds since 1970; nothing when it
// does not exist.
std::optional<int64_t> ModifiedTime(const std::string& path);

std::string CurrentDirectory();  // without a trailing "/" (except "/")
bool ChangeDirectory(const std::string& path);
// True when `path` names a directory (or a link to one).
bool IsDirectoryPath(const std::string& path);
// `name` placed in `dir`: a name starting with "/" is kept, a leading "~/" is the home
// directory, any other name is appended to `dir` with a "/" (none after the root "/").
std::string JoinPath(const std::string& dir, const std::string& name);
// The full path of `name`: "~/" expanded, made absolute against the current directory,
// "." and ".." parts resolved. Case is kept.
std::string ExpandPath(const std::string& name);

struct DirEntry {
  std::string Name;
  bool IsDirectory = false;
  bool IsHidden = false;  // the name starts with "." (".." excepted)
  bool IsSystem = false;  // neither a regular file nor a directory
};
// The entries of `dir`: ".." first (except at the root "/"), then the others sorted by
// name ignoring case; "." is left out. Links count as what they point to.
std::vector<DirEntry> ListDirectory(const std::string& dir);
// DOS-style mask match ignoring case: "*" any run, "?" one character, and a mask ending
// in ".*" also matches names without a "." ("*.*" matches everything).
bool MaskMatches(std::string_view mask, std::string_view name);

}  // namespace vantorel
