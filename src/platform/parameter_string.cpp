#include "platform/parameter_string.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <utility>

#include "platform/terminal_capabilities.h"

namespace vantorel {

namespace {

// Parameters that no fixed text of a cursor move holds, and those the form is checked with.
constexpr int kProbe[2] = {1000, 3000};
// Longer forms are left to terminfo, so that a formatted one fits its buffer; a parameter
// takes at most 11 characters.
constexpr size_t kMostFormatted = 64, kMostDigits = 11;
constexpr std::pair<int, int> kChecks[] = {{0, 0},    {1, 9},    {9, 10},   {10, 99},
                                           {99, 100}, {159, 24}, {24, 199}, {255, 1}};

}  // namespace

std::optional<ParameterString> ParameterString::Of(const std::string& capability) {
  if (capability.empty()) return std::nullopt;
  const std::string probe = FormatCapability(capability, kProbe[0], kProbe[1]);
  ParameterString form;
  for (size_t i = 0; i < probe.size();) {
    size_t end = i;
    while (end < probe.size() && std::isdigit(static_cast<unsigned char>(probe[end]))) ++end;
    int value = -1;
    if (end > i) std::from_chars(probe.data() + i, probe.data() + end, value);
    Piece piece;
    for (int p = 0; p < 2; ++p) {
      if (value == kProbe[p] || value == kProbe[p] + 1) piece = {"", p, value - kProbe[p]};
    }
    if (piece.Parameter < 0) {
      if (end == i) ++end;
      if (form.pieces_.empty() || form.pieces_.back().Parameter >= 0) form.pieces_.push_back({});
      form.pieces_.back().Text.append(probe, i, end - i);
    } else {
      form.pieces_.push_back(piece);
    }
    i = end;
  }
  size_t longest = 0;
  for (const Piece& piece : form.pieces_)
    longest += piece.Parameter < 0 ? piece.Text.size() : kMostDigits;
  if (longest > kMostFormatted) return std::nullopt;
  for (const auto& [first, second] : kChecks) {
    if (form.Format(first, second) != FormatCapability(capability, first, second))
      return std::nullopt;
  }
  return form;
}

std::string ParameterString::Format(int first, int second) const {
  char text[kMostFormatted];
  char* end = text;
  for (const Piece& piece : pieces_) {
    if (piece.Parameter < 0) {
      end = std::copy(piece.Text.begin(), piece.Text.end(), end);
    } else {
      const int value = (piece.Parameter == 0 ? first : second) + piece.Offset;
      end = std::to_chars(end, text + sizeof text, value).ptr;
    }
  }
  return std::string(text, end);
}

}  // namespace vantorel
