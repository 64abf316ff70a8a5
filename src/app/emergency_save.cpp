#include "app/emergency_save.h"

#include <optional>
#include <string_view>

#include "codecs/encode_image.h"
#include "codecs/file_names.h"
#include "platform/files.h"
#include "text/strings.h"

namespace vantorel {

namespace {

constexpr int kMaxNumber = 999;  // of NAME.save.N.bin in one directory

// The name of try `n` in a directory: NAME.save.bin first, then NAME.save.1.bin, ...
std::string SaveName(const std::string& stem, int n) {
  return stem + ".save." + (n == 0 ? "" : IntToStr(n) + ".") + "bin";
}

// Writes `bytes` to the first free name in `dir` ("" the working directory, "~/" home);
// the full path written, or nothing when the directory takes no new file.
std::optional<std::string> WriteNewFileIn(const std::string& dir, const std::string& stem,
                                          std::string_view bytes) {
  for (int n = 0; n <= kMaxNumber; ++n) {
    const std::string path = ExpandPath(dir + SaveName(stem, n));
    if (PathExists(path)) continue;
    if (CreateNewFile(path, bytes)) return path;
    return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

std::string RescueUnsavedChanges(const Session& s) {
  if (!s.state.Modified) return "";
  const std::string bytes = WholeImageAsBinary(s.image);
  if (bytes.empty()) return "";  // every cell blank: nothing a file would keep

  const std::string& current = s.state.CurrentFileName;
  const std::string base = BaseName(current);
  std::string stem = StripExtension(base);
  if (stem.empty()) stem = "vantorel";
  const std::string beside = current.substr(0, current.size() - base.size());
  for (const std::string& dir : {beside, std::string("~/")}) {
    if (const std::optional<std::string> path = WriteNewFileIn(dir, stem, bytes)) {
      if (!s.journalFile.empty()) RemoveFile(s.journalFile);  // the save has it all
      return "unsaved changes written to " + *path;
    }
  }
  return "unsaved changes could not be written";
}

}  // namespace vantorel
