#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "codecs/formats.h"
#include "files/png_render.h"

namespace vantorel {

// What the program was asked to do.
enum class RunMode { Edit, Help, Version, Convert, Png, FontText };

struct CommandLine {
  RunMode Mode = RunMode::Edit;
  std::vector<std::string> Files;    // the operands, in order
  std::optional<FileFormat> Format;  // --format or --to
  bool EachBeside = false;           // --to: every operand is converted beside itself
  bool TrueColour = false;           // --colors 24bit: UTF-8 ANSI with 24-bit colour codes
  int Width = 0;                     // --width: a Binary file's row width; 0: SAUCE's, else 80
  PngStyle Style;                    // --font, --bits
  bool NoMouse = false;              // --no-mouse: mouse reporting stays off
  std::string FontFile;              // --font-text: the TDF file
  std::optional<int> FontIndex;      // --font-index: the font of that file, from 0
};

struct ParsedCommandLine {
  CommandLine Line;
  std::string Error;  // a usage error: the program says it and ends with exit code 2
};

// Parses the arguments after the program's name: options (long ones with "=VALUE" or the
// next argument), operands anywhere, "--" ending the options.
ParsedCommandLine ParseCommandLine(std::span<const std::string> args);
// What --help prints.
std::string UsageText();
// What --version prints.
std::string VersionText();

}  // namespace vantorel
