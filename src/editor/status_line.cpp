#include "editor/status_line.h"

#include <algorithm>

#include "console/pipe_writer.h"
#include "editor/char_sets.h"
#include "text/strings.h"

namespace vantorel {

namespace {

// The column takes as many digits as the image's width needs (at least two), the row as many
// as its height needs (at least three).
int ColumnDigits(const ImageBuffer& image) {
  return std::max(2, static_cast<int>(IntToStr(image.Width()).size()));
}
int RowDigits(const ImageBuffer& image) {
  return std::max(3, static_cast<int>(IntToStr(image.Height()).size()));
}

}  // namespace

std::string PositionText(const Session& s, const ImageBuffer& within) {
  const EditorState& e = s.state;
  return "|16|08(|11" + PadRight(IntToStr(e.CursorX), ColumnDigits(within)) + "|03,|11" +
         PadRight(IntToStr(e.CursorY), RowDigits(within)) + "|08)";
}

void WriteStatusLine(Session& s) {
  Console& con = s.console;
  const EditorState& e = s.state;
  // A wider position takes its place from the gap before the character set.
  const int wider = ColumnDigits(s.image) - 2 + RowDigits(s.image) - 3;
  con.GotoXY(1, con.StatusRow());
  WritePipe(con, PositionText(s, s.image));
  // In the gap after the position: the half under the cursor in the half-block brush, then
  // ↔ in mirror mode.
  if (e.HalfBlockMode)
    WritePipe(con, e.CursorHalf == Half::Upper ? "|07\xDF" : "|07\xDC");
  else
    con.Write(" ");
  if (e.MirrorMode)
    WritePipe(con, "|13\x1D");
  else
    con.Write(" ");
  // In a 512-character image a bright foreground picks the font's second half, which the
  // terminal shows in the dark shade.
  const bool secondHalf = s.image.WideFont() && IsBright(Foreground(e.CurrentAttr));
  con.TextAttr = secondHalf ? static_cast<uint8_t>(e.CurrentAttr & 0xF7) : e.CurrentAttr;
  WritePipe(con, secondHalf ? "Font2|16  " : "Color|16  ");
  if (e.HalfBlockMode)
    WritePipe(con, "|18|15Half|16  ");
  else if (e.ShadingMode)
    WritePipe(con, "|21|15Shad|16  ");
  else if (e.LineDrawMode)
    WritePipe(con, "|20|15Draw|16  ");
  else if (e.ColorDrawMode)
    WritePipe(con, "|17|15Attr|16  ");
  else
    con.Write("      ");
  if ((e.HalfBlockMode || e.ShadingMode) && e.PenDown)
    WritePipe(con, "|15Pen");
  else if (e.InsertMode)
    WritePipe(con, "|15Ins");
  else
    con.Write("   ");
  WritePipe(con, std::string(6 - wider, ' ') + "|14Set:" + PadRight(IntToStr(e.CharSet), 2));
  for (int k = 1; k <= 10; ++k) {
    WritePipe(con, " |11|17" + IntToStr(k) + "=|14" +
                       std::string(1, static_cast<char>(CurrentSetChar(s, k))));
  }
}

void WriteFileNameLine(Session& s) {
  Console& con = s.console;
  con.GotoXY(1, con.PromptRow());
  if (s.config.ShowFileName) {
    WritePipe(con, "|15Current File |08: |07");
    const std::string& name = s.state.CurrentFileName;
    con.Write(name.empty() ? std::string("None") : PadRight(name, 64));
  }
  con.ClrEol();
}

}  // namespace vantorel
