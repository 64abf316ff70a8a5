#include "files/font_list.h"

#include <algorithm>

#include "platform/files.h"
#include "text/strings.h"

namespace vantorel {

namespace {

constexpr char kFontsFolder[] = "fonts/";

bool IsTdfName(const std::string& name) {
  return name.size() > 4 && UpperCase(name.substr(name.size() - 4)) == ".TDF";
}

}  // namespace

std::vector<std::string> FontFolders(const Session& s) {
  std::vector<std::string> folders;
  auto add = [&folders](const std::string& folder) {
    if (folder.empty() || std::find(folders.begin(), folders.end(), folder) != folders.end())
      return;
    folders.push_back(folder);
  };
  if (!s.userDataDir.empty()) add(s.userDataDir + kFontsFolder);
  if (!s.installedDataDir.empty()) add(s.installedDataDir + kFontsFolder);
  if (!s.state.CurrentFileName.empty()) {
    const std::string file = ExpandPath(s.state.CurrentFileName);
    add(file.substr(0, file.rfind('/') + 1));
  }
  return folders;
}

FontSearch FindFonts(const Session& s) {
  FontSearch found;
  for (const std::string& folder : FontFolders(s)) {
    for (const DirEntry& entry : ListDirectory(folder)) {
      if (entry.IsDirectory || entry.IsSystem || !IsTdfName(entry.Name)) continue;
      const std::string path = folder + entry.Name;
      const std::optional<std::string> bytes = ReadFile(path);
      const TdfFile file = bytes ? ReadTdfFile(*bytes) : TdfFile{{}, "cannot be read"};
      if (!file.Error.empty()) found.Unread.push_back(entry.Name + ": " + file.Error);
      for (size_t i = 0; i < file.Fonts.size(); ++i)
        found.Fonts.push_back({path, static_cast<int>(i), file.Fonts[i].Name});
    }
  }
  return found;
}

LoadedFont LoadFont(const std::string& path, int index) {
  const std::optional<std::string> bytes = ReadFile(ResolveExistingName(ExpandPath(path)));
  if (!bytes) return {std::nullopt, "cannot open " + path};
  TdfFile file = ReadTdfFile(*bytes);
  if (!file.Error.empty()) return {std::nullopt, path + ": " + file.Error};
  const int fonts = static_cast<int>(file.Fonts.size());
  if (index < 0 || index >= fonts)
    return {std::nullopt, path + " holds " + IntToStr(fonts) + (fonts == 1 ? " font" : " fonts") +
                              ": the index takes 0.." + IntToStr(fonts - 1)};
  return {std::move(file.Fonts[static_cast<size_t>(index)]), ""};
}

}  // namespace vantorel
