#include "editor/paste.h"

#include <algorithm>
#include <string>

#include "console/pipe_writer.h"
#include "console/prompts.h"
#include "editor/changes.h"
#include "editor/view_position.h"
#include "image/image_shift.h"
#include "pc/pasted_text.h"
#include "text/strings.h"

namespace vantorel {

void PasteText(Session& s, std::string_view utf8) {
  const PastedText pasted = ReadPastedText(utf8);
  EditorState& e = s.state;
  ImageBuffer& image = s.image;
  const int firstX = e.CursorX, firstY = e.CursorY;
  int x = firstX, y = firstY, lastX = x, lastY = y, cut = 0;
  for (const uint16_t ch : pasted.Chars) {
    if (ch == PastedText::kLineBreak) {
      x = firstX;
      ++y;
      continue;
    }
    if (x > image.Width() || y > image.Height()) {
      ++cut;
      continue;
    }
    if (e.InsertMode) ShiftCellsRight(image, x, y);
    image.At(x, y) = Cell{static_cast<uint8_t>(ch), e.CurrentAttr};
    lastX = ++x;
    lastY = y;
  }
  if (lastY > firstY || lastX > firstX) ImageRowsChanged(s, firstY, lastY);
  MoveCursorTo(s, std::min(lastX, image.Width()), lastY);

  std::string report;
  if (pasted.Unknown > 0)
    report = "|15" + IntToStr(pasted.Unknown) + " |14became |15? |14(no CP437 glyph)";
  if (cut > 0)
    report += (report.empty() ? "|15" : "|14, |15") + IntToStr(cut) + " |14cut at the image's edge";
  if (report.empty()) return;
  ClearPromptLine(s.console);
  WritePipe(s.console, "|14Paste: " + report + "|14.");
}

}  // namespace vantorel
