#pragma once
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
// The whole content of a file, or nothing when it cannot be opened or read.
std::optional<std::string> ReadFile(const std::string& path);
// True when `path` names a regular file that can be opened for reading.
bool FileExists(const std::string& path);
// Creates or truncates `path` and writes `content`; false on any failure.
bool WriteFile(const std::string& path, std::string_view content);
// Writes `content` to a new file beside `path` and renames it over `path` only when the
// whole write succeeded; on failure the old file is untouched and the new one removed.
bool ReplaceFile(const std::string& path, std::string_view content);
bool RenameFile(const std::string& from, const std::string& to);
bool RemoveFile(const std::string& path);

std::string CurrentDirectory();                 // without a trailing "/" (except "/")
bool ChangeDirectory(const std::string& path);
// The full path of `name`: "~/" expanded, made absolute against the current directory,
// "." and ".." parts resolved. Case is kept.
std::string ExpandPath(const std::string& name);

struct DirEntry {
  std::string Name;
  bool IsDirectory = false;
  bool IsHidden = false;   // the name starts with "." (".." excepted)
  bool IsSystem = false;   // neither a regular file nor a directory
};
// The entries of `dir` (".." included, "." left out), sorted by name ignoring case.
std::vector<DirEntry> ListDirectory(const std::string& dir);
// DOS-style mask match ignoring case: "*" any run, "?" one character, "*.*" everything.
bool MaskMatches(std::string_view mask, std::string_view name);

}  // namespace vantorel
