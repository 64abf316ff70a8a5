#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vantorel {

// Inline: the writer and the pipe decoder ask at every character.

// The colour 0..23 of a "|NN" code (two decimal digits) starting at `pos`: 0..15 are
// foregrounds, 16..23 backgrounds 0..7.
inline std::optional<int> PipeCodeAt(std::string_view text, size_t pos) {
  if (pos + 2 >= text.size() || text[pos] != '|') return std::nullopt;
  const char tens = text[pos + 1], ones = text[pos + 2];
  if (tens < '0' || tens > '2' || ones < '0' || ones > '9') return std::nullopt;
  const int code = (tens - '0') * 10 + (ones - '0');
  if (code > 23) return std::nullopt;
  return code;
}

// The digit of a "^N" code (N a decimal digit) starting at `pos`.
inline std::optional<int> CaretCodeAt(std::string_view text, size_t pos) {
  if (pos + 1 >= text.size() || text[pos] != '^') return std::nullopt;
  const char digit = text[pos + 1];
  if (digit < '0' || digit > '9') return std::nullopt;
  return digit - '0';
}

// The text without its "|NN" (00..23) and "^N" colour codes.
std::string StripColorCodes(std::string_view text);

}  // namespace vantorel
