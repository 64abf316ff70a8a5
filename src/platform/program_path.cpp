/*
 * Follows the /proc/self/exe link to the running binary; an unreadable link gives "" without the
 * slash other results end in.
 */
#include "platform/program_path.h"

#include <filesystem>
#include <system_error>

namespace vantorel {

std::string ExecutableDirectory() {
  std::error_code error;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return "";
  std::string dir = exe.parent_path().string();
  if (dir.empty() || dir.back() != '/') dir += '/';
  return dir;
}

}  // namespace vantorel
