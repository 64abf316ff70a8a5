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

namespace {

// Builds the status line from its template. Every state it reads must be among the
// StatusLineCells::Inputs, or the kept line would not change with it.
void BuildStatusLine(Session& s) {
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
  // A set of one's own may hold any code, the pipe and the console's controls too: each
  // character is put in its cell, not written.
  for (int k = 1; k <= 10; ++k) {
    WritePipe(con, " |11|17" + IntToStr(k) + "=|14");
    con.At(con.WhereX(), con.WhereY()) = ScreenCell{CurrentSetChar(s, k), con.TextAttr};
    con.GotoXY(con.WhereX() + 1, con.WhereY());
  }
}

StatusLineCells::Inputs InputsOf(const Session& s) {
  const EditorState& e = s.state;
  StatusLineCells::Inputs in;
  in.ColumnDigits = ColumnDigits(s.image);
  in.RowDigits = RowDigits(s.image);
  in.Cols = s.console.Cols();
  in.Attr = e.CurrentAttr;
  in.HalfBlock = e.HalfBlockMode;
  in.Upper = e.CursorHalf == Half::Upper;
  in.LineDraw = e.LineDrawMode;
  in.ColorDraw = e.ColorDrawMode;
  in.PenDown = e.PenDown;
  in.Insert = e.InsertMode;
  in.Mirror = e.MirrorMode;
  in.Shading = e.ShadingMode;
  in.CharSet = e.CharSet;
  for (int k = 1; k <= 10; ++k) in.SetChars[k - 1] = CurrentSetChar(s, k);
  return in;
}

// `value` left-aligned in the `width` cells from `at`, blanks after it; the cells keep
// their colours.
void PutNumber(ScreenCell* at, int width, int value) {
  char digits[12];
  int n = 0;
  for (unsigned v = static_cast<unsigned>(value); n == 0 || v != 0; v /= 10)
    digits[n++] = static_cast<char>('0' + v % 10);
  for (int i = 0; i < width; ++i)
    at[i].Char = static_cast<uint8_t>(i < n ? digits[n - 1 - i] : ' ');
}

}  // namespace

void WriteStatusLine(Session& s) {
  Console& con = s.console;
  StatusLineCells& kept = s.statusLine;
  const StatusLineCells::Inputs in = InputsOf(s);
  ScreenCell* row = &con.At(1, con.StatusRow());
  if (kept.cells.empty() || !(in == kept.built)) {
    BuildStatusLine(s);
    kept.built = in;
    kept.endX = con.WhereX();
    kept.cells.assign(row, row + kept.endX - 1);
    kept.textAttr = con.TextAttr;
  } else {
    // "(x ,y  )": the column's digits from the second cell, the row's after the comma.
    PutNumber(&kept.cells[1], in.ColumnDigits, s.state.CursorX);
    PutNumber(&kept.cells[2 + in.ColumnDigits], in.RowDigits, s.state.CursorY);
    std::copy(kept.cells.begin(), kept.cells.end(), row);
    con.TextAttr = kept.textAttr;
    con.GotoXY(kept.endX, con.StatusRow());
  }
}

void WriteFileNameLine(Session& s) {
  Console& con = s.console;
  FileNameLineCells& kept = s.fileNameLine;
  ScreenCell* row = &con.At(1, con.PromptRow());
  if (!kept.cells.empty() && kept.built.Show == s.config.ShowFileName &&
      kept.built.Name == s.state.CurrentFileName && kept.built.Cols == con.Cols() &&
      kept.built.Attr == con.TextAttr) {
    std::copy(kept.cells.begin(), kept.cells.end(), row);
    con.TextAttr = kept.textAttr;
    con.GotoXY(kept.endX, con.PromptRow());
    return;
  }
  kept.built = {s.config.ShowFileName, s.state.CurrentFileName, con.Cols(), con.TextAttr};
  con.GotoXY(1, con.PromptRow());
  if (s.config.ShowFileName) {
    WritePipe(con, "|15Current File |08: |07");
    const std::string& name = s.state.CurrentFileName;
    // The left of a long path gives way; the whole row is the line's but its last column.
    con.Write(name.empty() ? std::string("None")
                           : ShownPath(name, static_cast<size_t>(con.Cols() - con.WhereX())));
  }
  con.ClrEol();
  kept.cells.assign(row, row + con.Cols());
  kept.textAttr = con.TextAttr;
  kept.endX = con.WhereX();
}

}  // namespace vantorel
