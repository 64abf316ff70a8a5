#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "console/console.h"
#include "image/image_buffer.h"

namespace vantorel {

inline constexpr std::string_view kDarkIceNote = "This terminal shows iCE backgrounds 8-15 dark.";
inline constexpr std::string_view kOwnColoursNote =
    "This terminal shows its own 16 colours, not the picture's palette.";
inline constexpr std::string_view kWideFontNote =
    "512-character font: the terminal shows the first 256.";

// The colours 0..15 (0xRRGGBB) the screen shows for the image: its own palette, or none for
// the VGA ones.
std::optional<std::array<uint32_t, 16>> ScreenPaletteOf(const ImageBuffer& image);

// Makes the screen show bit 7 as the image means it and the image's palette, changing only
// what differs. Gives the note of what came on that the terminal cannot show ("" when
// nothing): bright backgrounds it shows dark, or a palette where it shows its own colours.
std::string_view ShowImageColours(Console& console, const ImageBuffer& image);

// Writes a note in yellow on the cleared prompt row.
void WriteNote(Console& console, std::string_view note);

// Keeps the screen's iCE mode and palette while it lives and puts back what changed since.
class KeptScreenColours {
 public:
  explicit KeptScreenColours(Console& console)
      : console_(console),
        brightBackgrounds_(console.BrightBackgrounds()),
        palette_(console.Palette()) {}
  ~KeptScreenColours();
  KeptScreenColours(const KeptScreenColours&) = delete;
  KeptScreenColours& operator=(const KeptScreenColours&) = delete;

 private:
  Console& console_;
  bool brightBackgrounds_;
  std::optional<std::array<uint32_t, 16>> palette_;
};

}  // namespace vantorel
