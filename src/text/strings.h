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
// -1 for an empty or malformed number; leading spaces, a sign and "$" hex are accepted.
int32_t StrToInt(std::string_view s);
std::string PadRight(std::string_view s, size_t width);  // cut or padded to width
std::string StripExtension(std::string_view s);          // up to the first "." of the file name
std::string TrimSpaces(std::string_view s);              // spaces only, both ends
bool ContainsIgnoringCase(std::string_view haystack, std::string_view needle);

}  // namespace vantorel
