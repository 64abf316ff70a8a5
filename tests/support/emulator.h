#pragma once
#include <string>
#include <string_view>

#include "pc/screen_cell.h"
#include "platform/terminal_colours.h"

struct VTerm;

namespace vantorel::testing {

// A terminal emulator (libvterm, xterm-like, UTF-8) that the bytes a program sends are fed
// to, and the screen it then shows read back as PC colours.
class Emulator {
 public:
  Emulator(int cols, int rows);
  ~Emulator();
  Emulator(const Emulator&) = delete;
  Emulator& operator=(const Emulator&) = delete;

  void Feed(std::string_view bytes);

  // A cell as shown: its character and colours 0..15 read back through `codes` (-1: a
  // colour that is none of the PC's, such as the terminal's default).
  struct Shown {
    char32_t Glyph;
    int Foreground, Background;
    bool Blink;
    bool operator==(const Shown&) const = default;
  };
  Shown At(int x, int y, ColourCodes codes) const;  // 0-based
  int CursorX() const;                              // 0-based
  int CursorY() const;

 private:
  VTerm* vt_;
};

// What a cell should show on a terminal in `mode`.
Emulator::Shown Expected(const ScreenCell& cell, ColourMode mode);

// The first cell (x, y, 0-based) of a `cols` x `rows` screen where the emulator shows
// something else than `cells` in `mode`, as a message; empty when all match.
std::string FirstDifference(const Emulator& emulator, const ScreenCell* cells, int cols, int rows,
                            ColourMode mode);

}  // namespace vantorel::testing
