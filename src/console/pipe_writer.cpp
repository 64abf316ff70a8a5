#include "console/pipe_writer.h"

#include <string>

namespace vantorel {

void WritePipe(Console& console, std::string_view text) {
  const size_t n = text.size();
  for (size_t i = 0; i < n; ++i) {
    if (text[i] == '|' && i + 2 < n) {
      char d1 = text[i + 1];
      char d2 = text[i + 2];
      if (d1 >= '0' && d1 <= '2' && d2 >= '0' && d2 <= '9') {
        int code = (d1 - '0') * 10 + (d2 - '0');
        if (code <= 15) {
          console.SetForeground(code);
          i += 2;
          continue;
        }
        if (code <= 23) {
          console.SetBackground(code - 16);
          i += 2;
          continue;
        }
      }
    }
    console.Write(static_cast<uint8_t>(text[i]));
  }
}

void WritePipeLn(Console& console, std::string_view text) {
  std::string line(text);
  line += "\r\n";
  if (line.size() > 255) line.resize(255);
  WritePipe(console, line);
}

}  // namespace vantorel
