#pragma once
#include <array>
#include <cstdint>
#include <optional>

#include "pc/screen_cell.h"

namespace vantorel {

// Where the console's cells become visible: the terminal, or nothing in tests.
class Display {
 public:
  virtual ~Display() = default;
  // Shows `size` cells (row-major) at the top-left and the cursor at (x, y), 1-based.
  // `changed` has a flag for each row, 0 where the row is as the Show before gave it; with
  // nullptr any row may have changed.
  virtual void Show(const ScreenCell* cells, ScreenSize size, int cursorX, int cursorY,
                    CursorShape shape, const uint8_t* changed) = 0;
  // The size of the window the cells show in.
  virtual ScreenSize Size() { return kPageSize; }
  // What bit 7 of an attribute shows from the next Show on: blink, or with `on` (iCE
  // colours) the bright bit of the background.
  virtual void SetBrightBackgrounds(bool /*on*/) {}
  // Whether backgrounds 8-15 show bright; a display with too few colours shows them dark.
  virtual bool ShowsBrightBackgrounds() { return true; }
  // The colours 0..15 (0xRRGGBB) to show from the next Show on in place of the VGA ones (a
  // picture's own palette), or the VGA ones again.
  virtual void SetPalette(const std::optional<std::array<uint32_t, 16>>& /*palette*/) {}
  // Whether such a palette shows: exactly with 24-bit colour, the nearest of 256 colours
  // otherwise; a terminal of 16 or 8 colours shows its own.
  virtual bool ShowsPalette() { return true; }
  // Hands the terminal back in its normal state (for a shell) and takes it back.
  virtual void Suspend() {}
  virtual void Resume() {}
  // Leaves full-screen mode for good and prints the first `rows` rows of an 80-column
  // screen in colour on the terminal's normal screen.
  virtual void Close(const ScreenCell* /*cells*/, int /*rows*/) {}
};

}  // namespace vantorel
