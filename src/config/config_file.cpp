#include "config/config_file.h"

#include <array>
#include <iterator>
#include <optional>
#include <string_view>

#include "codecs/text_lines.h"
#include "console/pipe_writer.h"
#include "platform/files.h"
#include "text/strings.h"

namespace vantorel {

namespace {

constexpr int kErrorPauseMs = 1500;
constexpr std::string_view kCrLf = "\r\n";

bool IsKey(const std::string& upperKey, const char* tableKey) {
  return upperKey == UpperCase(tableKey);
}

// Key, "=" and value, with no spaces, and the line end.
std::string SettingLine(std::string_view key, std::string_view value) {
  std::string line(key);
  line += '=';
  line += value;
  line += kCrLf;
  return line;
}

std::string SettingLine(const Config& config, const NumericSetting& setting) {
  return SettingLine(setting.Key, IntToStr(config.*setting.Field));
}

std::string SettingLine(const Config& config, const TextSetting& setting) {
  return SettingLine(setting.Key, config.*setting.Field);
}

// A CharSetN line: "CharSet6=176,177,...", the codes of keys 1..10 of set N.
constexpr std::string_view kCharSetKey = "CHARSET";

// The set 1..15 of a CharSetN key (upper-cased), or 0.
int CharSetOfKey(std::string_view key) {
  if (!key.starts_with(kCharSetKey)) return 0;
  const std::string_view digits = key.substr(kCharSetKey.size());
  if (digits.empty() || digits.size() > 2 ||
      digits.find_first_not_of("0123456789") != std::string_view::npos)
    return 0;
  const int set = StrToInt(std::string(digits));
  return set >= 1 && set <= kCharSets ? set : 0;
}

// Ten codes 0..255 separated by commas, or nothing.
std::optional<std::array<uint8_t, kCharSetKeys>> CharSetCodes(std::string_view value) {
  std::array<uint8_t, kCharSetKeys> codes{};
  size_t key = 0;
  while (true) {
    const size_t comma = value.find(',');
    const std::string code = TrimSpaces(value.substr(0, comma));
    if (key == codes.size() || code.empty() || code.size() > 3 ||
        code.find_first_not_of("0123456789") != std::string::npos)
      return std::nullopt;
    const int n = StrToInt(code);
    if (n > 255) return std::nullopt;
    codes[key++] = static_cast<uint8_t>(n);
    if (comma == std::string_view::npos) break;
    value.remove_prefix(comma + 1);
  }
  if (key != codes.size()) return std::nullopt;
  return codes;
}

bool CharSetChanged(const Config& config, int set) {
  return config.CharSets[set - 1] != kBuiltInCharSets[set - 1];
}

std::string CharSetLine(const Config& config, int set) {
  std::string codes;
  for (uint8_t code : config.CharSets[set - 1]) {
    if (!codes.empty()) codes += ',';
    codes += IntToStr(code);
  }
  return SettingLine("CharSet" + IntToStr(set), codes);
}

}  // namespace

std::pair<std::string, std::string> SplitSetting(std::string_view line) {
  const size_t equals = line.find('=');
  if (equals == std::string_view::npos) return {"", UpperCase(TrimSpaces(line))};
  return {UpperCase(TrimSpaces(line.substr(0, equals))),
          UpperCase(TrimSpaces(line.substr(equals + 1)))};
}

Config DefaultConfig() {
  Config config;
  for (const NumericSetting& setting : NumericSettings) config.*setting.Field = setting.Default;
  for (const TextSetting& setting : TextSettings) config.*setting.Field = setting.Default;
  return config;
}

void ApplySettings(Config& config, std::string_view text) {
  for (const std::string& raw : SplitTextLines(text, kTextLinePiece)) {
    const std::string line = TrimSpaces(raw);
    if (line.empty() || line[0] == ';') continue;
    const auto [key, value] = SplitSetting(line);
    if (const int set = CharSetOfKey(key)) {
      if (const auto codes = CharSetCodes(value)) config.CharSets[set - 1] = *codes;
      continue;
    }
    const int32_t n = StrToInt(value);
    for (const NumericSetting& setting : NumericSettings)
      if (IsKey(key, setting.Key) && n >= setting.Min && n <= setting.Max)
        config.*setting.Field = n;
    // Trimmed again after the cut, so that the value reads back the same after a save.
    for (const TextSetting& setting : TextSettings)
      if (IsKey(key, setting.Key)) {
        const std::string given = TrimSpaces(value.substr(0, setting.MaxLength));
        if (setting.Choices.empty()) config.*setting.Field = given;
        for (const char* choice : setting.Choices)
          if (IsKey(given, choice)) config.*setting.Field = choice;
      }
  }
}

std::string UpdatedSettingsText(const Config& config, std::string_view oldText) {
  constexpr size_t kNumeric = std::size(NumericSettings);
  bool written[kNumeric + std::size(TextSettings)] = {};
  bool setWritten[kCharSets + 1] = {};
  std::string out;
  for (const std::string& raw : SplitTextLines(oldText, kTextLinePiece)) {
    const std::string line = TrimSpaces(raw);
    if (line.empty() || line[0] == ';') {
      out += line;
      out += kCrLf;
      continue;
    }
    const std::string key = SplitSetting(line).first;
    // A set back as built in loses its line.
    if (const int set = CharSetOfKey(key)) {
      if (CharSetChanged(config, set) && !setWritten[set]) out += CharSetLine(config, set);
      setWritten[set] = true;
      continue;
    }
    for (size_t i = 0; i < kNumeric; ++i)
      if (IsKey(key, NumericSettings[i].Key)) {
        out += SettingLine(config, NumericSettings[i]);
        written[i] = true;
      }
    for (size_t i = 0; i < std::size(TextSettings); ++i)
      if (IsKey(key, TextSettings[i].Key)) {
        out += SettingLine(config, TextSettings[i]);
        written[kNumeric + i] = true;
      }
  }
  for (size_t i = 0; i < kNumeric; ++i)
    if (!written[i]) out += SettingLine(config, NumericSettings[i]);
  for (size_t i = 0; i < std::size(TextSettings); ++i)
    if (!written[kNumeric + i]) out += SettingLine(config, TextSettings[i]);
  for (int set = 1; set <= kCharSets; ++set)
    if (CharSetChanged(config, set) && !setWritten[set]) out += CharSetLine(config, set);
  return out;
}

std::string NewSettingsHeader() {
  return ";Vantorel Configuration File\r\n"
         ";Vantorel, the text art editor, by the Vantorel developers\r\n"
         ";Copyright (c) 2026 the Vantorel developers\r\n"
         ";\r\n";
}

namespace {

constexpr const char* kIniName = "VANTOREL.INI";

// The VANTOREL.INI a folder holds, whatever the case of its name; empty when it holds none.
// Looking for it lists the folder, which may be /usr/bin: each folder is looked in once.
std::string IniIn(const std::string& dir) {
  if (dir.empty()) return "";
  const std::string ini = ResolveExistingName(dir + kIniName);
  return PathExists(ini) ? ini : "";
}

// The folder VANTOREL.INI is written to: the program's folder when it holds one (the portable
// way) that can be rewritten and the user's settings folder holds none, else the user's.
std::string SettingsDirToWrite(const Session& s, const std::string& programIni,
                               const std::string& userIni) {
  const bool portable = !programIni.empty() && CanWriteIn(s.programDir);
  if (s.userConfigDir.empty() || (portable && userIni.empty())) return s.programDir;
  return s.userConfigDir;
}

std::string SettingsDirToWrite(const Session& s) {
  return SettingsDirToWrite(s, IniIn(s.programDir), IniIn(s.userConfigDir));
}

}  // namespace

void LoadConfig(Session& s) {
  s.config = DefaultConfig();
  const std::string programIni = IniIn(s.programDir), userIni = IniIn(s.userConfigDir);
  for (const std::string* ini : {&programIni, &userIni}) {
    if (ini->empty()) continue;
    if (const std::optional<std::string> text = ReadFile(*ini)) ApplySettings(s.config, *text);
  }
  s.settingsDir = SettingsDirToWrite(s, programIni, userIni);
}

void SaveConfig(Session& s) {
  const std::string dir = SettingsDirToWrite(s);
  s.settingsDir = dir;
  if (dir == s.userConfigDir) MakeDirectories(dir);
  // The name of an existing file, whatever its case, so that it is the one replaced.
  const std::string ini = ResolveExistingName(dir + kIniName);
  const std::string inw = dir + "VANTOREL.INW";
  const std::string backup = dir + "VANTOREL.IN~";
  auto fail = [&s](std::string_view message, bool lineBreak) {
    if (lineBreak)
      WritePipeLn(s.console, message);
    else
      WritePipe(s.console, message);
    s.console.Wait(kErrorPauseMs);
  };
  const std::string updateFailed = "|12Unable to Update VANTOREL.INI!";

  std::optional<std::string> old = ReadFile(ini);
  if (!old) {
    // A file that exists but cannot be read is never overwritten.
    if (PathExists(ini)) return fail(updateFailed, false);
    if (!WriteFile(ini, NewSettingsHeader()))
      return fail("|12Unable to Create VANTOREL.INI!", true);
    old = NewSettingsHeader();
  }
  const std::string text = UpdatedSettingsText(s.config, *old);
  if (FollowLinks(ini) != ini) {
    // Renames would put a plain file in the link's place: the backup is a copy instead, and
    // the file the link leads to is replaced.
    RemoveFile(backup);
    if (!WriteFile(backup, *old) || !ReplaceFile(ini, text)) fail(updateFailed, false);
    return;
  }
  if (!WriteFile(inw, text, Sync::ToDisk)) {
    if (FileExists(inw)) RemoveFile(inw);  // what the failed write left, not a directory
    return fail(updateFailed, false);
  }
  RemoveFile(backup);
  if (!RenameFile(ini, backup)) return fail(updateFailed, false);
  if (!RenameFile(inw, ini)) {
    RenameFile(backup, ini);  // the old file back in its place
    fail(updateFailed, false);
  }
}

}  // namespace vantorel
