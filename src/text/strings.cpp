#include "text/strings.h"

#include <cstdint>
#include <limits>
#include <string>

namespace vantorel {

std::string TwoDigits(int n) {
  std::string s = std::to_string(n);
  return s.size() == 1 ? "0" + s : s;
}

uint8_t UpperChar(uint8_t ch) {
  return ch >= 'a' && ch <= 'z' ? static_cast<uint8_t>(ch - 'a' + 'A') : ch;
}

std::string UpperCase(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(UpperChar(static_cast<uint8_t>(c)));
  return out;
}

std::string IntToStr(int64_t n) { return std::to_string(n); }

int32_t StrToInt(std::string_view s) {
  if (s.empty()) return -1;
  size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  bool hex = i < s.size() && s[i] == '$';
  if (hex) ++i;
  if (i == s.size()) return -1;
  uint64_t value = 0;
  const uint64_t limit = hex ? 0xFFFFFFFFull : (negative ? 0x80000000ull : 0x7FFFFFFFull);
  for (; i < s.size(); ++i) {
    char c = s[i];
    int digit;
    if (c >= '0' && c <= '9')
      digit = c - '0';
    else if (hex && c >= 'a' && c <= 'f')
      digit = c - 'a' + 10;
    else if (hex && c >= 'A' && c <= 'F')
      digit = c - 'A' + 10;
    else
      return -1;
    value = value * (hex ? 16 : 10) + static_cast<uint64_t>(digit);
    if (value > limit) return -1;
  }
  auto result = static_cast<int64_t>(
      hex ? static_cast<int64_t>(static_cast<int32_t>(static_cast<uint32_t>(value)))
          : static_cast<int64_t>(value));
  return static_cast<int32_t>(negative ? -result : result);
}

std::string GroupedInt(int64_t n) {
  std::string digits = IntToStr(n < 0 ? -n : n);
  for (size_t at = digits.size(); at > 3; at -= 3) digits.insert(at - 3, ",");
  return (n < 0 ? "-" : "") + digits;
}

std::string PadRight(std::string_view s, size_t width) {
  std::string out(s.substr(0, width));
  out.resize(width, ' ');
  return out;
}

// A full stop in a directory name is not the start of an extension.
std::string StripExtension(std::string_view s) {
  const size_t slash = s.rfind('/');
  const size_t name = slash == std::string_view::npos ? 0 : slash + 1;
  return std::string(s.substr(0, s.find('.', name)));
}

std::string TrimSpaces(std::string_view s) {
  size_t first = s.find_first_not_of(' ');
  if (first == std::string_view::npos) return "";
  size_t last = s.find_last_not_of(' ');
  return std::string(s.substr(first, last - first + 1));
}

bool ContainsIgnoringCase(std::string_view haystack, std::string_view needle) {
  return UpperCase(haystack).find(UpperCase(needle)) != std::string::npos;
}

std::string ShownName(std::string_view name, size_t width) {
  if (name.size() <= width || width == 0) return std::string(name);
  return std::string(name.substr(0, width - 1)) + kCutMark;
}

std::string ShownPath(std::string_view path, size_t width) {
  if (path.size() <= width || width == 0) return std::string(path);
  return kCutMark + std::string(path.substr(path.size() - (width - 1)));
}

}  // namespace vantorel
