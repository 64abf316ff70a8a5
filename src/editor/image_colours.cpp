#include "editor/image_colours.h"

#include "console/pipe_writer.h"
#include "console/prompts.h"

namespace vantorel {

std::optional<std::array<uint32_t, 16>> ScreenPaletteOf(const ImageBuffer& image) {
  const std::optional<ImagePalette>& own = image.Palette();
  if (!own) return std::nullopt;
  std::array<uint32_t, 16> palette{};
  for (int c = 0; c < 16; ++c) palette[static_cast<size_t>(c)] = own->Rgb(c);
  return palette;
}

std::string_view ShowImageColours(Console& console, const ImageBuffer& image) {
  std::string_view note;
  const bool ice = image.Ice();
  if (ice != console.BrightBackgrounds()) {
    console.SetBrightBackgrounds(ice);
    if (ice && !console.display().ShowsBrightBackgrounds()) note = kDarkIceNote;
  }
  const std::optional<std::array<uint32_t, 16>> palette = ScreenPaletteOf(image);
  if (palette != console.Palette()) {
    console.SetPalette(palette);
    if (palette && !console.display().ShowsPalette()) note = kOwnColoursNote;
  }
  return note;
}

void WriteNote(Console& console, std::string_view note) {
  WritePipe(console, "|16");
  ClearPromptLine(console);
  WritePipe(console, "|14");
  console.Write(note);
}

KeptScreenColours::~KeptScreenColours() {
  if (console_.BrightBackgrounds() != brightBackgrounds_)
    console_.SetBrightBackgrounds(brightBackgrounds_);
  if (console_.Palette() != palette_) console_.SetPalette(palette_);
}

}  // namespace vantorel
