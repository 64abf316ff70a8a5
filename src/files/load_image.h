#pragma once
#include <optional>
#include <string>

#include "editor/session.h"
#include "files/read_image.h"

namespace vantorel {

// Which command asks for the name: the prompt says "load" or "view"; a block load reads the
// file into the edited image.
enum class LoadMode { Load, View, BlockLoad };

// A file the user chose, and its image.
struct ChosenImage {
  std::string name;  // the full name
  LoadedImage loaded;
};

// Alt-L: offers to save unsaved changes, asks for a file and makes its image the edited one,
// under its name and unmodified.
void LoadImage(Session& s);
// LoadImage for a name given without asking, the command-line file: a name without an
// extension gets .ASC.
void LoadImageFile(Session& s, const std::string& name);

// The load command's dialogue without its effect: the name asked for, the file read and
// "NAME loaded." on the prompt row. Nothing, after its message, when the user gave up or the file
// was missing or could not be read. Never offers to save.
std::optional<ChosenImage> AskAndReadImage(Session& s, LoadMode mode);
// The full name of an existing file chosen with the file picker, or nothing after the
// message saying why there is none.
std::optional<std::string> AskLoadName(Session& s, LoadMode mode);

}  // namespace vantorel
