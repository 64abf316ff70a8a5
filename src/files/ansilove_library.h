#pragma once
#include <ansilove.h>

#include <optional>

namespace vantorel {

// The functions of libansilove the pictures use. The library and the dozens of image
// libraries it links are loaded only when a picture is drawn, so the editor and the
// conversions start without them.
struct AnsiloveLibrary {
  decltype(&ansilove_init) Init;
  decltype(&ansilove_clean) Clean;
  decltype(&ansilove_error) Error;
  decltype(&ansilove_ansi) Ansi;
  decltype(&ansilove_binary) Binary;
  decltype(&ansilove_xbin) XBin;
};

// What a picture says when the library is not installed.
inline constexpr char kAnsiloveMissing[] =
    "PNG export needs libansilove (the Debian package libansilove1)";

// The library of the shared object `soname`, when it loads and has every function.
std::optional<AnsiloveLibrary> LoadAnsilove(const char* soname);
// The installed library, loaded at the first call; nullptr when it is missing.
const AnsiloveLibrary* Ansilove();

}  // namespace vantorel
