#pragma once
#include <optional>
#include <vector>

#include "editor/session.h"
#include "editor/shape_raster.h"

namespace vantorel {

// How a placed block meets the picture: opaque, every cell of it; transparent, its blank
// cells let the picture show; under, it shows only where the picture is blank.
enum class PasteMode { Opaque, Transparent, Under };

// A space or NUL on background 0 (no blink, no iCE bright background).
constexpr bool IsPasteBlank(Cell cell) { return ShowsOnlyBlack(cell.Char, cell.Attr); }
// Whether the block's cell is written over the picture's.
constexpr bool Pastes(PasteMode mode, Cell block, Cell picture) {
  switch (mode) {
    case PasteMode::Opaque: return true;
    case PasteMode::Transparent: return !IsPasteBlank(block);
    case PasteMode::Under: return IsPasteBlank(picture);
  }
  return true;
}

// "Paste O)paque T)ransparent U)nder (Enter for Opaque)" on the prompt row; nothing after
// Esc.
std::optional<PasteMode> AskPasteMode(Console& console);

// The cells x..x + width - 1, y..y + height - 1 of `from` pasted into the session's image at
// (toX, toY); in mirror mode the cells written are mirrored too. The caller reports the
// change.
void PasteCells(Session& s, const ImageBuffer& from, int x, int y, int width, int height, int toX,
                int toY, PasteMode mode);

}  // namespace vantorel
