#pragma once
#include <string>

namespace vantorel {

// The colours the terminal is told to show: the VGA palette's, or the terminal's own 16.
inline constexpr char kVgaPaletteSetting[] = "VGA";
inline constexpr char kTerminalPaletteSetting[] = "Terminal";

// The eight persisted settings, with their built-in defaults.
struct Config {
  int DefaultSaveType = 1;  // the Stored number of a format, see files/formats.h
  int DefaultAttr = 15;     // 0..127
  int ClrscrOption = 1;
  int AskSaveChange = 1;
  int ShowFileName = 1;
  int BackSpaceWrap = 0;
  std::string DefaultMCIFile = "DEFAULT.MCI";
  std::string Palette = kVgaPaletteSetting;
};

}  // namespace vantorel
