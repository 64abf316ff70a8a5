#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace vantorel {

std::string TwoDigits(int n);               // 7 -> "07", 12 -> "12"
std::string UpperCase(std::string_view s);  // a..z only
uint8_t UpperChar(uint8_t ch);              // a..z only
std::string IntToStr(int64_t n);
// With a comma between each three digits: 1,204.
std::string GroupedInt(int64_t n);

// The mark that ends a cut name, the "»" of code page 437.
inline constexpr char kCutMark = '\xAF';
// A name as shown in a space of `width` characters: cut, with a mark as its last
// character, when it is longer.
std::string ShownName(std::string_view name, size_t width);
// A path as shown in `width` characters: its left part gives way, the mark first.
std::string ShownPath(std::string_view path, size_t width);
// -1 for an empty or malformed number; leading spaces, a sign and "$" hex are accepted.
int32_t StrToInt(std::string_view s);
std::string PadRight(std::string_view s, size_t width);  // cut or padded to width
std::string StripExtension(std::string_view s);          // up to the first "." of the file name
std::string TrimSpaces(std::string_view s);              // spaces only, both ends
bool ContainsIgnoringCase(std::string_view haystack, std::string_view needle);

}  // namespace vantorel
