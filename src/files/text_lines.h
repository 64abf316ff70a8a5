#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace vantorel {

// The one line reader of every text file the program reads (images, settings, listings):
// a line ends at CR LF, a lone CR or a lone LF; byte 26 ends the text; a SAUCE record at
// the end (with its comment block) is not text. A text ending in a line end has no empty
// line after it.
std::vector<std::string> SplitTextLines(std::string_view bytes);

}  // namespace vantorel
