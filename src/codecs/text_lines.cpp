#include "codecs/text_lines.h"

#include "codecs/sauce.h"

namespace vantorel {

std::vector<std::string> SplitTextLines(std::string_view bytes, size_t maxLength) {
  std::vector<std::string> lines;
  std::string line;
  bool open = false;  // characters came since the last line end
  LineEnds ends;
  for (char c : WithoutSauce(bytes)) {
    const TextByte kind = ends.Classify(static_cast<uint8_t>(c));
    if (kind == TextByte::End) break;
    if (kind == TextByte::Char) {
      if (line.size() < maxLength) line += c;
      open = true;
    } else if (kind == TextByte::LineEnd) {
      lines.push_back(std::move(line));
      line.clear();
      open = false;
    }
  }
  if (open) lines.push_back(std::move(line));
  return lines;
}

}  // namespace vantorel
