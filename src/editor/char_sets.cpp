#include "editor/char_sets.h"

#include <vector>

#include "console/input_mask.h"
#include "console/pipe_writer.h"
#include "console/prompts.h"
#include "text/strings.h"

namespace vantorel {

uint8_t CharOf(const Session& s, int set, int key) {
  return s.config.CharSets.at(set - 1).at(key - 1);
}

uint8_t CurrentSetChar(const Session& s, int key) { return CharOf(s, s.state.CharSet, key); }

void SetCurrentSetChar(Session& s, int key, uint8_t ch) {
  s.config.CharSets.at(s.state.CharSet - 1).at(key - 1) = ch;
}

int SteppedCharSet(int set, int step) {
  return ((set - 1 + step) % kCharSets + kCharSets) % kCharSets + 1;
}

std::span<const CharSetKey> CharSetKeys() {
  static const std::vector<CharSetKey> keys = [] {
    std::vector<CharSetKey> table;
    for (int n = 1; n <= 10; ++n) {
      table.push_back({key::AltF(n), n});
      // Alt-1..Alt-9, Alt-0: keys that desktops and consoles leave to the program.
      table.push_back({AltKey(static_cast<char>('0' + n % 10)), n});
    }
    for (int n = 1; n <= 5; ++n) table.push_back({key::CtrlF(n), 10 + n});
    table.push_back({AltKey(','), 0, -1});
    table.push_back({AltKey('.'), 0, 1});
    return table;
  }();
  return keys;
}

std::optional<int> CharSetChosenBy(KeyCode key, int current) {
  if (!IsExtended(key)) return std::nullopt;
  for (const CharSetKey& k : CharSetKeys())
    if (ScanOf(k.Key) == ScanOf(key)) return k.Set != 0 ? k.Set : SteppedCharSet(current, k.Step);
  return std::nullopt;
}

void AskCharSet(Session& s) {
  Console& con = s.console;
  ClearPromptLine(con);
  ShowCursor(con);
  WritePipe(con, "|14Character Set |07(|151|07-|1515|07) : |15");
  const int set = StrToInt(InputMask(con, "00", ""));
  HideCursor(con);
  ClearPromptLine(con);
  if (set >= 1 && set <= kCharSets) s.state.CharSet = set;
}

}  // namespace vantorel
