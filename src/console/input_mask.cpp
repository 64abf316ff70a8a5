#include "console/input_mask.h"

#include <algorithm>
#include <string>

#include "pc/key_codes.h"
#include "text/strings.h"

namespace vantorel {
namespace {

struct MaskOptions {
  bool escape, stayOnLine, paint, nonBlank, complete, upper, hidden;
};

// Option letters count anywhere in the string, in upper case only.
MaskOptions ParseOptions(std::string_view options) {
  auto has = [options](char letter) { return options.find(letter) != std::string_view::npos; };
  // Filled by position, so the letters must keep the order of the MaskOptions fields.
  return {has('S'), has('L'), has('P'), has('B'), has('C'), has('U'), has('E')};
}

bool IsLiteral(char m) { return m != ' ' && m != '0' && m != 'A'; }

bool Fits(char m, uint8_t key) {
  if (m == '0') return key >= '0' && key <= '9';
  if (m == 'A') {
    uint8_t up = UpperChar(key);
    return up >= 'A' && up <= 'Z';
  }
  return true;  // a space accepts any character
}

void WriteSpacesAndBack(Console& console, int count) {
  const auto n = static_cast<size_t>(std::max(count, 0));
  console.Write(std::string(n, ' '));
  console.Write(std::string(n, '\b'));
}

}  // namespace

std::string InputMask(Console& console, std::string_view mask, std::string_view options,
                      const MouseFilter& endsOn) {
  const Console::PasteFillsField pasteFills(console);
  const MaskOptions opt = ParseOptions(options);
  const int len = static_cast<int>(mask.size());
  auto at = [mask](int p) { return mask[static_cast<size_t>(p - 1)]; };

  if (opt.paint) {
    console.SetBackground(1);
    WriteSpacesAndBack(console, len);
  }

  std::string answer;  // always the first pos - 1 positions
  int pos = 1;
  int first = 0;
  bool finished = false;
  while (!finished) {
    while (pos <= len && IsLiteral(at(pos))) {
      console.Write(static_cast<uint8_t>(at(pos)));
      answer += at(pos);
      ++pos;
    }
    if (first == 0) first = pos;

    bool accepted = false;
    while (!accepted && !finished) {
      uint8_t key = console.ReadChar();
      if (opt.upper) key = UpperChar(key);
      if (key == 0) {  // an extended key, which types nothing
        if (console.ReadChar() == scan::Mouse && endsOn && endsOn(console.Mouse())) {
          finished = true;
          answer = kMouseAnswer;
        }
      } else if (key == chr::Backspace) {
        int j = pos - 1;
        while (j >= 1 && IsLiteral(at(j))) --j;
        if (j >= 1) {
          for (int k = 0; k < pos - j; ++k) console.Write("\b \b");
          answer.resize(static_cast<size_t>(j - 1));
          pos = j;
        }
      } else if (key == chr::Enter) {
        finished = !(opt.nonBlank && pos == first) && !(opt.complete && pos <= len);
      } else if (key == chr::Esc) {
        if (opt.escape) {
          finished = true;
          answer = kEscAnswer;
        }
      } else if (key >= 32 && pos <= len && Fits(at(pos), key)) {
        answer += static_cast<char>(key);
        console.Write(opt.hidden ? static_cast<uint8_t>(0xB2) : key);
        accepted = true;
      }
    }
    if (accepted) ++pos;
  }

  // The unfilled rest of the bar turns black, or the one cell after a full field.
  if (opt.paint) {
    console.SetBackground(0);
    WriteSpacesAndBack(console, std::max(len - pos + 1, 1));
  }
  if (!opt.stayOnLine) console.WriteLn();
  return answer;
}

}  // namespace vantorel
