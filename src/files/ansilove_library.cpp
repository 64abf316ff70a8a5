#include "files/ansilove_library.h"

#include <dlfcn.h>

namespace vantorel {

namespace {

// The soname of the library whose header the program is built with.
constexpr char kAnsiloveSoname[] = "libansilove.so.1";

template <typename Function>
bool Find(void* handle, const char* name, Function& function) {
  function = reinterpret_cast<Function>(dlsym(handle, name));
  return function != nullptr;
}

}  // namespace

std::optional<AnsiloveLibrary> LoadAnsilove(const char* soname) {
  void* handle = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) return std::nullopt;
  AnsiloveLibrary library{};
  if (Find(handle, "ansilove_init", library.Init) &&
      Find(handle, "ansilove_clean", library.Clean) &&
      Find(handle, "ansilove_error", library.Error) &&
      Find(handle, "ansilove_ansi", library.Ansi) &&
      Find(handle, "ansilove_binary", library.Binary) &&
      Find(handle, "ansilove_xbin", library.XBin)) {
    return library;  // stays loaded for the rest of the run
  }
  dlclose(handle);
  return std::nullopt;
}

const AnsiloveLibrary* Ansilove() {
  static const std::optional<AnsiloveLibrary> library = LoadAnsilove(kAnsiloveSoname);
  return library ? &*library : nullptr;
}

}  // namespace vantorel
