#include "text/pipe_codes.h"

namespace vantorel {

std::string StripColorCodes(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (PipeCodeAt(text, i)) {
      i += 2;
    } else if (CaretCodeAt(text, i)) {
      i += 1;
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace vantorel
