#include "platform/parameter_string.h"

#include <cctype>
#include <charconv>
#include <utility>

#include "platform/terminal_capabilities.h"

namespace vantorel {

namespace {

// Parameters that no fixed text of a cursor move holds, and those the form is checked with.
constexpr int kProbe[2] = {1000, 3000};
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
  for (const auto& [first, second] : kChecks) {
    if (form.Format(first, second) != FormatCapability(capability, first, second))
      return std::nullopt;
  }
  return form;
}

std::string ParameterString::Format(int first, int second) const {
  std::string text;
  for (const Piece& piece : pieces_) {
    if (piece.Parameter < 0) {
      text += piece.Text;
    } else {
      char digits[12];
      const int value = (piece.Parameter == 0 ? first : second) + piece.Offset;
      text.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
    }
  }
  return text;
}

}  // namespace vantorel
