#pragma once
#include <optional>
#include <string>
#include <vector>

#include "codecs/tdf_font.h"
#include "editor/session.h"

namespace vantorel {

// A font of a TDF file found for Logo Text.
struct FoundFont {
  std::string File;  // the file's full name
  int Index = 0;     // the font's place in the file, from 0
  std::string Name;  // the font's own name
};

// The folders fonts are looked for in, each with a trailing "/", each once: the user's
// ($XDG_DATA_HOME/vantorel/fonts/), the installed share/vantorel/fonts/, and the folder of
// the current file.
std::vector<std::string> FontFolders(const Session& s);
struct FontSearch {
  std::vector<FoundFont> Fonts;
  std::vector<std::string> Unread;  // "NAME: why" for each .tdf file that could not be read
};
// Every font of the .tdf files (any case) of those folders, folder after folder, each
// folder's files by name.
FontSearch FindFonts(const Session& s);

struct LoadedFont {
  std::optional<TdfFont> Font;
  std::string Error;  // plain text, naming the file
};
// Font `index` (from 0) of the file `path`.
LoadedFont LoadFont(const std::string& path, int index);

}  // namespace vantorel
