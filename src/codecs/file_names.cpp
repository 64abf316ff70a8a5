#include "codecs/file_names.h"

#include <algorithm>

#include "text/strings.h"

namespace vantorel {

std::string BaseName(std::string_view name) {
  size_t slash = name.rfind('/');
  return std::string(slash == std::string_view::npos ? name : name.substr(slash + 1));
}

std::string ExtensionInCaseOf(std::string_view name, std::string_view extension) {
  const std::string base = BaseName(name);
  const bool lower =
      std::any_of(base.begin(), base.end(), [](char c) { return c >= 'a' && c <= 'z'; });
  std::string out(extension);
  if (!lower) return UpperCase(out);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

std::string WithDefaultExtension(std::string_view name, std::string_view extension) {
  if (BaseName(name).find('.') != std::string::npos) return std::string(name);
  return std::string(name) + ExtensionInCaseOf(name, extension);
}

std::string FolderOf(std::string_view name) {
  const size_t slash = name.rfind('/');
  if (slash == std::string_view::npos) return "";
  return std::string(name.substr(0, slash == 0 ? 1 : slash));
}

}  // namespace vantorel
