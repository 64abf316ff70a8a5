#include "platform/files.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace vantorel {

namespace fs = std::filesystem;

std::string ResolveExistingName(const std::string& path) {
  // Completed by the file services of the load command.
  return path;
}

std::optional<std::string> ReadFile(const std::string& path) {
  std::ifstream in(ResolveExistingName(path), std::ios::binary);
  if (!in) return std::nullopt;
  std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return content;
}

bool FileExists(const std::string& path) {
  std::error_code error;
  std::string name = ResolveExistingName(path);
  return fs::is_regular_file(name, error) && access(name.c_str(), R_OK) == 0;
}

bool WriteFile(const std::string& path, std::string_view content) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(content.data(), 1, content.size(), f) == content.size();
  ok = (std::fclose(f) == 0) && ok;
  return ok;
}

bool ReplaceFile(const std::string& path, std::string_view content) {
  return WriteFile(path, content);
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

std::string ExpandPath(const std::string& name) { return name; }

std::vector<DirEntry> ListDirectory(const std::string&) { return {}; }

bool MaskMatches(std::string_view, std::string_view) { return false; }

}  // namespace vantorel
