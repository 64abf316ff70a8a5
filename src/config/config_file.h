#pragma once
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "codecs/formats.h"
#include "editor/config.h"
#include "editor/session.h"

namespace vantorel {

// The numeric settings, in the order of the settings file: key, default and range.
struct NumericSetting {
  const char* Key;
  int Default, Min, Max;
  int Config::*Field;
};
inline constexpr NumericSetting NumericSettings[] = {
    {"DefaultSaveType", InfoOf(FileFormat::Pipe).Stored, kLowestStoredFormat, kHighestStoredFormat,
     &Config::DefaultSaveType},
    {"DefaultAttr", 15, 0, 127, &Config::DefaultAttr},
    {"ClrscrOption", 1, 0, 1, &Config::ClrscrOption},
    {"AskSaveChange", 1, 0, 1, &Config::AskSaveChange},
    {"ShowFileName", 1, 0, 1, &Config::ShowFileName},
    {"BackSpaceWrap", 0, 0, 1, &Config::BackSpaceWrap},
    {"WholeWindow", 1, 0, 1, &Config::WholeWindow},
    {"Mouse", 1, 0, 1, &Config::Mouse},
};

// The text settings, cut to MaxLength when read. One with Choices takes only those values,
// in any case, and keeps them spelled as listed.
struct TextSetting {
  const char* Key;
  const char* Default;
  size_t MaxLength;
  std::string Config::*Field;
  std::span<const char* const> Choices = {};
};
inline constexpr const char* kPaletteChoices[] = {kVgaPaletteSetting, kTerminalPaletteSetting};
inline const TextSetting TextSettings[] = {
    {"DefaultMCIFile", "DEFAULT.MCI", 50, &Config::DefaultMCIFile},
    {"Palette", kVgaPaletteSetting, 8, &Config::Palette, kPaletteChoices},
};

// Every setting at its default.
Config DefaultConfig();
// Applies the valid setting lines of a settings file's text; invalid and unknown ones are
// ignored, and a later line for a key overrides an earlier one. A character set of one's own
// is a line "CharSetN=c1,...,c10": set N 1..15, ten codes 0..255.
void ApplySettings(Config& config, std::string_view text);
// The settings file's text written back with the current settings: comments, blank lines and
// order kept, each setting line rewritten, unknown lines dropped, missing settings appended;
// one CharSetN line for each set that differs from the built-in one.
std::string UpdatedSettingsText(const Config& config, std::string_view oldText);
// The first lines of a settings file that did not exist.
std::string NewSettingsHeader();

// Sets every setting to its default, then applies the valid lines of VANTOREL.INI in
// programDir (the portable way), then those of the one in userConfigDir on top. Sets
// settingsDir to the folder SaveConfig writes.
void LoadConfig(Session& s);
// Rewrites VANTOREL.INI from the settings, keeping comments and order (VANTOREL.INW is
// written and synced, the old file kept as VANTOREL.IN~): the one in programDir when there is
// one there, that folder can be written and userConfigDir holds none; else the one in
// userConfigDir, made when missing.
void SaveConfig(Session& s);
// Key and value of a settings line, cut at the first "=", trimmed and upper-cased.
std::pair<std::string, std::string> SplitSetting(std::string_view line);

}  // namespace vantorel
