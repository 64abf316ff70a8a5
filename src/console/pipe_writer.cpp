#include "console/pipe_writer.h"

#include <string>

#include "text/pipe_codes.h"

namespace vantorel {

void WritePipe(Console& console, std::string_view text) {
  for (size_t i = 0; i < text.size(); ++i) {
    const std::optional<int> code = PipeCodeAt(text, i);
    if (!code) {
      console.Write(static_cast<uint8_t>(text[i]));
    } else if (*code <= 15) {
      console.TextAttr = WithForeground(console.TextAttr, *code);
      i += 2;
    } else {
      console.SetBackground(*code - 16);
      i += 2;
    }
  }
}

void WritePipeLn(Console& console, std::string_view text) {
  std::string line(text);
  line += "\r\n";
  // The limit counts codes and the CR LF too: 254 characters of text keep the CR but lose the LF.
  if (line.size() > 255) line.resize(255);
  WritePipe(console, line);
}

}  // namespace vantorel
