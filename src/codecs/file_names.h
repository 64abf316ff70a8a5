#pragma once
#include <string>
#include <string_view>

namespace vantorel {

// The naming rules shared by the save, load and picker commands.

// A name without its directory part: everything after the last "/".
std::string BaseName(std::string_view name);
// `extension` in the case of `name`: upper case when the name's base holds no lower-case
// letter, lower case otherwise (NEW gets .ANS, new gets .ans).
std::string ExtensionInCaseOf(std::string_view name, std::string_view extension);
// `name` with `extension` (in the name's case) appended when its base has no ".".
std::string WithDefaultExtension(std::string_view name, std::string_view extension);
// The mark that ends a cut name, the "»" of code page 437.
inline constexpr char kCutMark = '\xAF';

// A name as shown in a space of `width` characters: cut, with a mark as its last
// character, when it is longer.
std::string ShownName(std::string_view name, size_t width);
// A path as shown in `width` characters: its left part gives way, the mark first.
std::string ShownPath(std::string_view path, size_t width);
// The folder part of a full name: everything before its last "/" ("/" for the root); "" when
// it has none.
std::string FolderOf(std::string_view name);

}  // namespace vantorel
