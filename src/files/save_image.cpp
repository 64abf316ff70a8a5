#include "files/save_image.h"

// Placeholder until this command is built.

namespace vantorel {

void SaveImage(Session&, int, int, int, int) {}
std::string BaseName(std::string_view name) {
  size_t slash = name.rfind('/');
  return std::string(slash == std::string_view::npos ? name : name.substr(slash + 1));
}
std::string DefaultExtension(int format) {
  static const char* const kExtensions[] = {".ASC", ".ANS", ".BIN", ".TXT"};
  return format >= 1 && format <= 4 ? kExtensions[format - 1] : "";
}

}  // namespace vantorel
