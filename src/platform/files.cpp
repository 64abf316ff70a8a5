#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <system_error>
#include <utility>

namespace vantorel {

namespace fs = std::filesystem;

namespace {

char UpperChar(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return UpperChar(x) == UpperChar(y);
         });
}

bool LessIgnoringCase(const std::string& a, const std::string& b) {
  auto less = [](char x, char y) {
    return static_cast<unsigned char>(UpperChar(x)) < static_cast<unsigned char>(UpperChar(y));
  };
  if (std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), less)) return true;
  if (std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(), less)) return false;
  return a < b;  // names that differ only in case keep a fixed order
}

// The directory part of `path` with its trailing "/", or "" for a bare name.
std::string DirectoryPart(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

bool WriteAll(int fd, std::string_view content) {
  while (!content.empty()) {
    ssize_t written = ::write(fd, content.data(), content.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    content.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

// Creates a new, empty file beside `target` whose name starts with "." so that no listing
// shows it; returns its descriptor and name, or -1.
int CreateFileBeside(const std::string& target, std::string& name) {
  const std::string dir = DirectoryPart(target);
  // Cut, so that the longest names the system allows still leave room for the additions.
  const std::string base = target.substr(dir.size(), 64);
  for (int attempt = 0; attempt < 100; ++attempt) {
    name =
        dir + "." + base + ".vantorel-" + std::to_string(getpid()) + "-" + std::to_string(attempt);
    int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// Gives the new file `fd` the owner, group and mode of `old`; false when it cannot have them.
bool TakeOwnerAndMode(int fd, const struct stat& old) {
  struct stat mine {};
  if (::fstat(fd, &mine) != 0) return false;
  if ((mine.st_uid != old.st_uid || mine.st_gid != old.st_gid) &&
      ::fchown(fd, old.st_uid, old.st_gid) != 0)
    return false;
  return ::fchmod(fd, old.st_mode & 07777) == 0;  // after the owner: a new owner clears set-id bits
}

// Overwrites the file `target` itself with `content`, so that it stays the same file with
// its owner and links; when a write fails, its old content is written back.
bool RewriteInPlace(const std::string& target, std::string_view content) {
  const std::optional<std::string> old = ReadFile(target);
  if (!old) return false;
  const int fd = ::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return false;
  }
  auto writeFromStart = [fd](std::string_view bytes) {
    return ::lseek(fd, 0, SEEK_SET) == 0 && WriteAll(fd, bytes) &&
           ::ftruncate(fd, static_cast<off_t>(bytes.size())) == 0 && ::fsync(fd) == 0;
  };
  const bool ok = writeFromStart(content);
  if (!ok) writeFromStart(*old);
  return (::close(fd) == 0) && ok;
}

// Wildcard match of the whole name, "*" any run and "?" one character, ignoring case.
bool GlobMatches(std::string_view mask, std::string_view name) {
  size_t m = 0, n = 0, starMask = std::string_view::npos, starName = 0;
  while (n < name.size()) {
    if (m < mask.size() && mask[m] == '*') {
      starMask = m++;
      starName = n;
    } else if (m < mask.size() && (mask[m] == '?' || UpperChar(mask[m]) == UpperChar(name[n]))) {
      ++m;
      ++n;
    } else if (starMask != std::string_view::npos) {
      m = starMask + 1;
      n = ++starName;
    } else {
      return false;
    }
  }
  while (m < mask.size() && mask[m] == '*') ++m;
  return m == mask.size();
}

ReadOutcome OutcomeOfError(int error) {
  if (error == ENOENT || error == ENOTDIR || error == ENAMETOOLONG) return ReadOutcome::Missing;
  if (error == EACCES || error == EPERM) return ReadOutcome::Denied;
  return ReadOutcome::Failed;
}

}  // namespace

std::string ResolveExistingName(const std::string& path) {
  if (PathExists(path) || path.empty()) return path;
  const std::string dir = DirectoryPart(path);
  const std::string_view base = std::string_view(path).substr(dir.size());
  // readdir's own names, not a path made for each: the program's folder may be /usr/bin.
  const std::unique_ptr<DIR, int (*)(DIR*)> folder(::opendir(dir.empty() ? "." : dir.c_str()),
                                                   ::closedir);
  if (!folder) return path;
  std::string found;
  while (const dirent* entry = ::readdir(folder.get())) {
    const std::string_view name = entry->d_name;
    if (name == "." || name == ".." || !EqualIgnoringCase(name, base)) continue;
    if (!found.empty()) return path;  // more than one candidate: none is "the" name
    found = name;
  }
  return found.empty() ? path : dir + found;
}

FileContent ReadRegularFile(const std::string& path) {
  const std::string name = ResolveExistingName(path);
  struct stat info {};
  // Checked before opening too, so that no device is ever opened; the check after opening
  // is the one that counts.
  if (::stat(name.c_str(), &info) != 0) return {OutcomeOfError(errno), {}};
  if (!S_ISREG(info.st_mode)) return {ReadOutcome::NotRegular, {}};
  const int fd = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return {OutcomeOfError(errno), {}};
  FileContent file{ReadOutcome::Read, {}};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    file.outcome = ReadOutcome::NotRegular;
  } else if (static_cast<uintmax_t>(info.st_size) > kMaxFileBytes) {
    file.outcome = ReadOutcome::TooLarge;
  } else {
    // Read to one byte past the limit: a file may grow while it is read, and some (as in
    // /proc) have no size.
    char buffer[65536];
    while (file.outcome == ReadOutcome::Read) {
      const size_t wanted = std::min(sizeof buffer, kMaxFileBytes + 1 - file.bytes.size());
      const ssize_t got = ::read(fd, buffer, wanted);
      if (got < 0 && errno == EINTR) continue;
      if (got == 0) break;
      if (got < 0)
        file.outcome = ReadOutcome::Failed;
      else
        file.bytes.append(buffer, static_cast<size_t>(got));
      if (file.bytes.size() > kMaxFileBytes) file.outcome = ReadOutcome::TooLarge;
    }
  }
  ::close(fd);
  if (file.outcome != ReadOutcome::Read) file.bytes = std::string();
  return file;
}

bool IsDirectoryPath(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::optional<FileTail> ReadFileTail(const std::string& path, size_t tailBytes) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::optional<FileTail> tail;
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
    const auto size = static_cast<uintmax_t>(info.st_size);
    const size_t wanted = static_cast<size_t>(std::min<uintmax_t>(size, tailBytes));
    std::string bytes(wanted, '\0');
    ssize_t got = -1;
    do {
      got = ::pread(fd, bytes.data(), wanted, static_cast<off_t>(size - wanted));
    } while (got < 0 && errno == EINTR);
    if (got >= 0) tail = FileTail{size, bytes.substr(0, static_cast<size_t>(got))};
  }
  ::close(fd);
  return tail;
}

std::optional<std::string> ReadFile(const std::string& path) {
  FileContent file = ReadRegularFile(path);
  if (file.outcome != ReadOutcome::Read) return std::nullopt;
  return std::move(file.bytes);
}

bool FileExists(const std::string& path) {
  std::error_code error;
  std::string name = ResolveExistingName(path);
  return fs::is_regular_file(name, error) && access(name.c_str(), R_OK) == 0;
}

std::string HomeDirectory() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
  return "/";
}

bool SameFile(const std::string& a, const std::string& b) {
  struct stat first {
  }, second{};
  return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 &&
         first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

std::optional<int64_t> ModifiedTime(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return std::nullopt;
  return static_cast<int64_t>(info.st_mtime);
}

std::string NameToRead(const std::string& name) { return ResolveExistingName(ExpandPath(name)); }

bool WouldWriteOver(const std::string& written, const std::string& read) {
  return !read.empty() && SameFile(written, NameToRead(read));
}

bool MakeDirectories(const std::string& path) {
  std::error_code error;
  fs::create_directories(path, error);
  return fs::is_directory(path, error);
}

bool CanWriteIn(const std::string& dir) {
  return !dir.empty() && access(dir.c_str(), W_OK | X_OK) == 0;
}

bool PathExists(const std::string& path) {
  struct stat info {};
  return !path.empty() && ::lstat(path.c_str(), &info) == 0;
}

bool WriteFile(const std::string& path, std::string_view content, Sync sync) {
  struct stat info {};
  if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) return false;
  // Non-blocking, and checked again once open: a FIFO put there since is not waited on.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && WriteAll(fd, content) &&
            (sync == Sync::No || ::fsync(fd) == 0);
  ok = ::close(fd) == 0 && ok;
  return ok;
}

bool CreateNewFile(const std::string& path, std::string_view content) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  bool ok = WriteAll(fd, content);
  ok = ::close(fd) == 0 && ok;
  if (!ok) ::unlink(path.c_str());
  return ok;
}

std::string FollowLinks(const std::string& path) {
  constexpr int kMaxLinks = 40;  // as many as the system follows itself
  std::string target = path;
  for (int links = 0; links < kMaxLinks; ++links) {
    struct stat info {};
    if (::lstat(target.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return target;
    std::string next(static_cast<size_t>(info.st_size) + 1, '\0');
    const ssize_t size = ::readlink(target.c_str(), next.data(), next.size());
    if (size < 0 || static_cast<size_t>(size) >= next.size()) return "";
    next.resize(static_cast<size_t>(size));
    target = next.starts_with('/') ? next : DirectoryPart(target) + next;
  }
  return "";
}

bool ReplaceFile(const std::string& path, std::string_view content) {
  const std::string target = FollowLinks(path);
  if (target.empty()) return false;
  struct stat old {};
  const bool hadOld = ::stat(target.c_str(), &old) == 0;
  // A file that could not be opened for writing is not replaced either.
  if (hadOld && (!S_ISREG(old.st_mode) || ::access(target.c_str(), W_OK) != 0)) return false;
  // A new file would cut a hard link off.
  if (hadOld && old.st_nlink > 1) return RewriteInPlace(target, content);

  std::string temp;
  int fd = CreateFileBeside(target, temp);
  if (fd < 0) return false;
  if (hadOld && !TakeOwnerAndMode(fd, old)) {
    ::close(fd);
    ::unlink(temp.c_str());
    return RewriteInPlace(target, content);
  }
  bool ok = WriteAll(fd, content) && ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  ok = ok && std::rename(temp.c_str(), target.c_str()) == 0;
  if (!ok) ::unlink(temp.c_str());
  return ok;
}

bool RenameFile(const std::string& from, const std::string& to) {
  return std::rename(from.c_str(), to.c_str()) == 0;
}

bool RemoveFile(const std::string& path) { return std::remove(path.c_str()) == 0; }

std::string CurrentDirectory() {
  std::error_code error;
  return fs::current_path(error).string();
}

bool ChangeDirectory(const std::string& path) { return chdir(path.c_str()) == 0; }

std::string JoinPath(const std::string& dir, const std::string& name) {
  if (name.starts_with('/')) return name;
  if (name.starts_with("~/")) return JoinPath(HomeDirectory(), name.substr(2));
  if (dir.empty() || dir.ends_with('/')) return dir + name;
  return dir + "/" + name;
}

std::string ExpandPath(const std::string& name) {
  const std::string joined = JoinPath(CurrentDirectory(), name);
  std::vector<std::string> parts;
  size_t start = 0;
  while (start <= joined.size()) {
    size_t slash = joined.find('/', start);
    if (slash == std::string::npos) slash = joined.size();
    std::string part = joined.substr(start, slash - start);
    if (part == "..") {
      if (!parts.empty()) parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    start = slash + 1;
  }
  std::string full;
  for (const std::string& part : parts) full += "/" + part;
  return full.empty() ? "/" : full;
}

std::vector<DirEntry> ListDirectory(const std::string& dir) {
  std::vector<DirEntry> entries;
  std::error_code error;
  for (fs::directory_iterator it(dir, error), end; !error && it != end; it.increment(error)) {
    DirEntry entry;
    entry.Name = it->path().filename().string();
    std::error_code statusError;
    fs::file_status status = it->status(statusError);
    entry.IsDirectory = !statusError && fs::is_directory(status);
    entry.IsSystem = statusError || (!entry.IsDirectory && !fs::is_regular_file(status));
    entry.IsHidden = entry.Name.starts_with('.');
    entries.push_back(entry);
  }
  std::sort(entries.begin(), entries.end(),
            [](const DirEntry& a, const DirEntry& b) { return LessIgnoringCase(a.Name, b.Name); });
  const fs::path canonical = fs::canonical(dir, error);
  if (error || canonical != "/")
    entries.insert(entries.begin(), DirEntry{"..", true, false, false});
  return entries;
}

bool MaskMatches(std::string_view mask, std::string_view name) {
  if (GlobMatches(mask, name)) return true;
  return mask.ends_with(".*") && name.find('.') == std::string_view::npos &&
         GlobMatches(mask.substr(0, mask.size() - 2), name);
}

}  // namespace vantorel
