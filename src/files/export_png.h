#pragma once
#include <string>
#include <string_view>

#include "editor/session.h"

namespace vantorel {

// The name Export PNG offers for the current file: its folder and name, a format's extension
// replaced by ".png"; "" without a current file.
std::string ProposedPngName(std::string_view currentName);
// Export PNG: asks for the name and writes the image as a picture (font 80x25, 8 pixels wide).
void ExportPng(Session& s);

}  // namespace vantorel
