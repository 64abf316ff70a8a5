#pragma once
#include <string>

#include "editor/char_set_table.h"

namespace vantorel {

// The colours the terminal is told to show: the VGA palette's, or the terminal's own 16.
inline constexpr char kVgaPaletteSetting[] = "VGA";
inline constexpr char kTerminalPaletteSetting[] = "Terminal";

// The persisted settings, with their built-in defaults.
struct Config {
  int DefaultSaveType = 1;  // the Stored number of a format, see files/formats.h
  int DefaultAttr = 15;     // 0..127
  int ClrscrOption = 1;
  int AskSaveChange = 1;
  int ShowFileName = 1;
  int BackSpaceWrap = 0;
  int WholeWindow = 1;  // the view fills a window larger than 80 x 25
  int Mouse = 1;        // the terminal reports the mouse
  std::string DefaultMCIFile = "DEFAULT.MCI";
  std::string Palette = kVgaPaletteSetting;
  CharSetTable CharSets = kBuiltInCharSets;  // CharSet1..CharSet15, the F-keys' sets
};

}  // namespace vantorel
