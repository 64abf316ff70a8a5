#pragma once
#include <string>
#include <string_view>

#include "editor/session.h"

namespace vantorel {

// The save command for the rectangle (x1, y1)-(x2, y2); the whole image is (1, 1, 80, 200).
void SaveImage(Session& s, int x1, int y1, int x2, int y2);
// A name without its directory part.
std::string BaseName(std::string_view name);
// ".ASC", ".ANS", ".BIN", ".TXT" for formats 1..4.
std::string DefaultExtension(int format);

}  // namespace vantorel
