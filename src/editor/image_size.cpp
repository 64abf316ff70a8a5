#include "editor/image_size.h"

#include <optional>
#include <string>

#include "console/input_mask.h"
#include "console/pipe_writer.h"
#include "console/prompts.h"
#include "editor/changes.h"
#include "editor/view_position.h"
#include "text/strings.h"

namespace vantorel {

namespace {

// One side of the new size, 1..most; anything else, an empty answer included, is
// `current`. Nothing after Esc.
std::optional<int> AskSide(Console& con, const char* side, int most, int current) {
  const std::string digits = IntToStr(most);
  ClearPromptLine(con);
  WritePipe(con, std::string("|14Image ") + side + " (1-" + digits + ", Default is " +
                     IntToStr(current) + ") : ");
  const std::string answer = InputMask(con, std::string(digits.size(), '0'), "S");
  if (answer == kEscAnswer) return std::nullopt;
  const int value = StrToInt(answer);
  return value >= 1 && value <= most ? value : current;
}

// Whether a cell that is not blank lies right of column `width` or below row `height`.
bool CutsContent(const ImageBuffer& image, int width, int height) {
  for (int y = 1; y <= image.Height(); ++y) {
    // Rows past the new height are checked from column 1, the others only beyond the new width.
    // Going from 80 x 200 to 60 x 100 checks columns 61..80 in rows 1..100 and whole rows after
    // that.
    for (int x = y > height ? 1 : width + 1; x <= image.Width(); ++x) {
      if (!IsBlankCell(image.At(x, y))) return true;
    }
  }
  return false;
}

void AskAndResize(Session& s) {
  Console& con = s.console;
  ImageBuffer& image = s.image;
  const std::optional<int> width = AskSide(con, "Width", kMaxImageCols, image.Width());
  if (!width) return;
  const std::optional<int> height = AskSide(con, "Height", kMaxImageRows, image.Height());
  if (!height) return;
  if (*width == image.Width() && *height == image.Height()) return;
  if (CutsContent(image, *width, *height)) {
    ClearPromptLine(con);
    if (!AskYesNo(con, "|14Cells with content would be cut.  Resize anyway? |07: |15", 'N')) {
      return;
    }
  }
  image.Resize(*width, *height, s.BlankCell());
  WholeImageChanged(s);
  MoveCursorTo(s, s.state.CursorX, s.state.CursorY);
}

}  // namespace

void ImageSizeCommand(Session& s) {
  Console& con = s.console;
  ShowCursor(con);
  AskAndResize(s);
  HideCursor(con);
  ClearPromptLine(con);
  ViewPaintedOver(s);
}

}  // namespace vantorel
