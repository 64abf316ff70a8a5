// The line reader of text files on any bytes (the first one also gives the longest line
// kept): the lines are those of the text before a SAUCE record and the byte 26, split at
// CR LF, lone CR and lone LF with no empty line after a final line end; a shorter longest
// line keeps each line's start; and the push classifier gives the same kinds of bytes when
// runs of characters are taken at once, in pieces of any size.
#include <string>
#include <vector>

#include "codecs/sauce.h"
#include "codecs/text_lines.h"
#include "fuzz_check.h"

using namespace vantorel;

namespace {

// The lines as a plain second reading: every line end made one LF, then split.
std::vector<std::string> ExpectedLines(std::string_view bytes) {
  std::string text(WithoutSauce(bytes));
  text = text.substr(0, text.find('\x1a'));
  std::string ends;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    ends += text[i] == '\r' ? '\n' : text[i];
  }
  std::vector<std::string> lines(1);
  for (char c : ends) {
    if (c == '\n')
      lines.emplace_back();
    else
      lines.back() += c;
  }
  if (lines.back().empty()) lines.pop_back();
  return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes = fuzz::Bytes(data, size);
  const std::vector<std::string> lines = SplitTextLines(bytes);
  fuzz::Check(lines == ExpectedLines(bytes), "the lines of the text");

  const size_t longest = size > 0 ? data[0] : 0;
  const std::vector<std::string> cut = SplitTextLines(bytes, longest);
  fuzz::Check(cut.size() == lines.size(), "as many lines when they are cut");
  for (size_t i = 0; i < cut.size() && i < lines.size(); ++i)
    fuzz::Check(cut[i] == lines[i].substr(0, longest), "a cut line keeps its start");

  std::vector<TextByte> kinds;
  LineEnds one;
  for (char c : bytes) kinds.push_back(one.Classify(static_cast<uint8_t>(c)));
  const size_t piece = size > 1 ? 1 + data[1] % 7 : 1;
  LineEnds runs;
  size_t at = 0;
  while (at < size) {
    const std::string_view part = bytes.substr(at, piece);
    const size_t taken = runs.CharRun(part);
    for (size_t i = 0; i < taken; ++i)
      fuzz::Check(kinds[at + i] == TextByte::Char, "a run holds characters only");
    at += taken;
    if (taken == part.size()) continue;
    fuzz::Check(runs.Classify(data[at]) == kinds[at], "the same kind after a run");
    ++at;
  }
  return 0;
}
