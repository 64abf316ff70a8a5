#include "editor/char_sets.h"

#include <vector>

#include "console/input_mask.h"
#include "console/pipe_writer.h"
#include "console/prompts.h"
#include "editor/status_line.h"
#include "text/strings.h"

namespace vantorel {

const std::array<std::array<uint8_t, 10>, 15> CharSetTable = {{
    {0xDA, 0xBF, 0xC0, 0xD9, 0xC4, 0xB3, 0xC3, 0xB4, 0xC1, 0xC2},
    {0xC9, 0xBB, 0xC8, 0xBC, 0xCD, 0xBA, 0xCC, 0xB9, 0xCA, 0xCB},
    {0xD5, 0xB8, 0xD4, 0xBE, 0xCD, 0xB3, 0xC6, 0xB5, 0xCF, 0xD1},
    {0xD6, 0xB7, 0xD3, 0xBD, 0xC4, 0xBA, 0xC7, 0xB6, 0xD0, 0xD2},
    {0xC5, 0xCE, 0xD8, 0xD7, 0xE8, 0xE9, 0x9B, 0x9C, 0x99, 0xEF},
    {0xB0, 0xB1, 0xB2, 0xDB, 0xDF, 0xDC, 0xDD, 0xDE, 0xFE, 0xFA},
    {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0xF0, 0x7F, 0x0E, 0x0F},
    {0x18, 0x19, 0x1E, 0x1F, 0x10, 0x11, 0x12, 0x1D, 0x14, 0x15},
    {0xAE, 0xAF, 0xF2, 0xF3, 0xA9, 0xAA, 0xFD, 0xF6, 0xAB, 0xAC},
    {0xE3, 0xF1, 0xF4, 0xF5, 0xEA, 0x9D, 0xE4, 0xF8, 0xFB, 0xFC},
    {0xE0, 0xE1, 0xE2, 0xE5, 0xE6, 0xE7, 0xEB, 0xEC, 0xED, 0xEE},
    {0x80, 0x87, 0xA5, 0xA4, 0x98, 0x9F, 0xF7, 0xF9, 0xAD, 0xA8},
    {0x83, 0x84, 0x85, 0xA0, 0xA6, 0x86, 0x8E, 0x8F, 0x91, 0x92},
    {0x88, 0x89, 0x8A, 0x82, 0x90, 0x8C, 0x8B, 0x8D, 0xA1, 0x9E},
    {0x93, 0x94, 0x95, 0xA2, 0xA7, 0x96, 0x81, 0x97, 0xA3, 0x9A},
}};

uint8_t CharOf(int set, int key) { return CharSetTable.at(set - 1).at(key - 1); }

uint8_t CurrentSetChar(const Session& s, int key) { return CharOf(s.state.CharSet, key); }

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

std::optional<uint8_t> ReadPromptChar(Session& s) {
  Console& con = s.console;
  for (;;) {
    const KeyCode key = con.ReadKeyCode();
    if (!IsExtended(key)) {
      const uint8_t ch = CharOfKey(key);
      if (ch == chr::Esc) return std::nullopt;
      if (ch != chr::Backspace && ch != chr::Tab && ch != chr::Enter) return ch;
      continue;
    }
    // The character 0xE0 arrives as an extended key with scan code 0.
    if (ScanOf(key) == 0) return uint8_t{0xE0};
    for (int n = 1; n <= 10; ++n)
      if (ScanOf(key) == ScanOf(key::F(n))) return CurrentSetChar(s, n);
    if (const std::optional<int> set = CharSetChosenBy(key, s.state.CharSet)) {
      s.state.CharSet = *set;
      const int x = con.WhereX(), y = con.WhereY();
      WriteStatusLine(s);
      con.GotoXY(x, y);
    }
  }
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
