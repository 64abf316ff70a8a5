#include "files/logo_text.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "codecs/file_names.h"
#include "console/field_editor.h"
#include "console/pipe_writer.h"
#include "console/prompts.h"
#include "console/version.h"
#include "editor/changes.h"
#include "editor/line_draw.h"
#include "editor/status_line.h"
#include "editor/view.h"
#include "editor/view_position.h"
#include "editor/view_size.h"
#include "editor/window_layout.h"
#include "files/font_list.h"
#include "pc/key_codes.h"
#include "text/strings.h"

namespace vantorel {

namespace {

constexpr int kListTop = 3, kListRows = 20;
constexpr int kMaxTextLength = 80;

void Message(Session& s, std::string_view text) {
  ClearPromptLine(s.console);
  WritePipe(s.console, text);
}

void DrawFontList(Session& s, const FontSearch& search, size_t top, size_t at) {
  const std::vector<FoundFont>& fonts = search.Fonts;
  Console& con = s.console;
  WritePipe(con, "|16");
  con.ClrScr();
  WritePipe(con, ColouredTitle() + " |15- |11L|03ogo |11T|03ext|08: |15Choose a Font");
  for (size_t i = top; i < fonts.size() && i < top + kListRows; ++i) {
    con.GotoXY(1, kListTop + static_cast<int>(i - top));
    WritePipe(con, i == at ? "|17|15" : "|16|15");
    std::string row = "  " + PadRight(fonts[i].Name, 14) + "  " + fonts[i].File;
    if (row.size() > 78) row = row.substr(0, 75) + "...";
    con.Write(PadRight(row, 78));
  }
  if (!search.Unread.empty()) {
    con.GotoXY(1, kListTop + kListRows);
    const int more = static_cast<int>(search.Unread.size()) - 1;
    WritePipe(con, "|16|12Not read|08: |07");
    con.Write(search.Unread.front().substr(0, 50));
    if (more > 0) con.Write(" (and " + IntToStr(more) + " more)");
  }
  con.GotoXY(1, 24);
  WritePipe(con,
            "|16|15Arrows|07, |15PgUp|07/|15PgDn|07, |15Home|07/|15End |08- |07Move   "
            "|15Enter |08- |07Choose   |15Esc |08- |07Cancel");
}

// The font list page; the place of the chosen font, or nothing.
std::optional<size_t> ChooseFont(Session& s, const FontSearch& search) {
  const std::vector<FoundFont>& fonts = search.Fonts;
  Console& con = s.console;
  const PageLayout layout(s);
  HideCursor(con);
  size_t at = 0;
  for (size_t i = 0; i < fonts.size(); ++i)
    if (fonts[i].File == s.lastFontFile && fonts[i].Index == s.lastFontIndex) at = i;
  size_t top = at >= kListRows ? at - kListRows + 1 : 0;
  const size_t last = fonts.size() - 1;
  std::optional<size_t> chosen;
  while (true) {
    top = std::min(top, at);
    if (at >= top + kListRows) top = at - kListRows + 1;
    DrawFontList(s, search, top, at);
    const KeyCode key = con.ReadKeyCode();
    if (key == key::Mouse) {
      const MouseEvent& mouse = con.Mouse();
      const int row = mouse.Y - kListTop;
      if (mouse.Is(MouseAction::Press) && row >= 0 && row < kListRows &&
          top + static_cast<size_t>(row) <= last) {
        chosen = top + static_cast<size_t>(row);
        break;
      }
      continue;
    }
    if (CharOfKey(key) == chr::Enter) {
      chosen = at;
      break;
    }
    if (CharOfKey(key) == chr::Esc) break;
    if (!IsExtended(key)) continue;
    switch (ScanOf(key)) {
      case scan::Up: at = at > 0 ? at - 1 : 0; break;
      case scan::Down: at = std::min(at + 1, last); break;
      case scan::PgUp: at = at > kListRows ? at - kListRows : 0; break;
      case scan::PgDn: at = std::min(at + kListRows, last); break;
      case scan::Home: at = 0; break;
      case scan::End: at = last; break;
      default: break;
    }
  }
  WritePipe(con, "|16");
  con.ClrScr();
  return chosen;
}

void ShowView(Session& s, const CellLook& look = nullptr) {
  DrawImageRows(s.console, s.image, ViewOf(s.state), 1, ViewRows(s.console), look);
  WriteStatusLine(s);
}

// The text typed on the prompt row; "" when given up.
std::string AskText(Session& s, const std::string& fontName) {
  Console& con = s.console;
  ShowView(s);
  con.GotoXY(1, con.StatusRow());
  WritePipe(con, "|16|14Logo Text in |15" + fontName +
                     "|14: type it above, |15Enter |14draws it, |15Esc |14cancels");
  con.ClrEol();
  ClearPromptLine(con);
  WritePipe(con, "|16|15");
  ShowCursor(con);
  const std::string text = EditField(con, kMaxTextLength, "", "L");
  HideCursor(con);
  ClearPromptLine(con);
  return text;
}

// The drawing shown over the view at the cursor until Enter (true) or Esc; the arrows move
// it, and the cursor with it.
bool ShowUntilPlaced(Session& s, const TextDrawing& drawing) {
  Console& con = s.console;
  EditorState& e = s.state;
  const auto look = [&](int x, int y, Cell cell) {
    const int dx = x - e.CursorX, dy = y - e.CursorY;
    if (dx < 0 || dy < 0 || dx >= drawing.Width || dy >= drawing.Height) return cell;
    return drawing.IsDrawn(dx, dy) ? drawing.At(dx, dy) : cell;
  };
  while (true) {
    ShowView(s, look);
    Message(s, "|14Logo Text|08: |15Arrows |14move it, |15Enter |14places it, |15Esc |14cancels");
    con.GotoXY(e.ScreenCol, e.ScreenRow);
    ShowCursor(con);
    const KeyCode key = con.ReadKeyCode();
    HideCursor(con);
    if (CharOfKey(key) == chr::Enter) return true;
    if (CharOfKey(key) == chr::Esc) return false;
    if (!IsExtended(key) || key == key::Mouse) continue;
    const Direction d = DirectionOfArrow(ScanOf(key));
    if (d != Direction::None) MoveCursorTo(s, e.CursorX + DeltaX(d), e.CursorY + DeltaY(d));
  }
}

std::string Counted(int n, const char* one, const char* many) {
  return IntToStr(n) + " " + (n == 1 ? one : many);
}

}  // namespace

TextDrawing DrawLogo(const TdfFont& font, std::string_view text, uint8_t attr, int lineStyle) {
  BoxCharsByJoins boxes{};
  for (uint8_t joins = 0; joins < boxes.size(); ++joins)
    boxes[joins] = StyledBoxChar(joins, lineStyle);
  return DrawTdfText(font, text, attr, boxes);
}

bool PlaceDrawing(ImageBuffer& image, const TextDrawing& drawing, int x, int y) {
  bool cut = false;
  for (int dy = 0; dy < drawing.Height; ++dy)
    for (int dx = 0; dx < drawing.Width; ++dx) {
      if (!drawing.IsDrawn(dx, dy)) continue;
      if (image.Contains(x + dx, y + dy))
        image.At(x + dx, y + dy) = drawing.At(dx, dy);
      else
        cut = true;
    }
  return cut;
}

void LogoText(Session& s) {
  EditorState& e = s.state;
  const FontSearch search = FindFonts(s);
  const std::vector<FoundFont>& fonts = search.Fonts;
  if (fonts.empty()) {
    const std::vector<std::string> folders = FontFolders(s);
    if (!search.Unread.empty())
      return Message(s, "|12No TDF fonts found|07; " + search.Unread.front());
    Message(s, "|12No TDF fonts found" +
                   (folders.empty() ? std::string() : "|07; put them in |15" + folders.front()));
    return;
  }
  const std::optional<size_t> chosen = ChooseFont(s, search);
  ViewPaintedOver(s);
  if (!chosen) return;
  const FoundFont& found = fonts[*chosen];
  const LoadedFont loaded = LoadFont(found.File, found.Index);
  if (!loaded.Font) return Message(s, "|12" + loaded.Error);
  s.lastFontFile = found.File;
  s.lastFontIndex = found.Index;

  const std::string text = AskText(s, found.Name);
  if (text.empty()) return;
  const TextDrawing drawing = DrawLogo(*loaded.Font, text, e.CurrentAttr, LineStyle(s));
  const std::string missing =
      drawing.Missing == 0
          ? ""
          : "|14, " + Counted(drawing.Missing, "character", "characters") + " not in the font";
  if (drawing.Width == 0 || drawing.Height == 0) return Message(s, "|12Nothing to draw" + missing);

  const int x0 = e.CursorX, y0 = e.CursorY, top0 = e.TopLine;
  const bool placed = ShowUntilPlaced(s, drawing);
  ViewPaintedOver(s);
  if (!placed) {
    MoveCursorAndView(s, x0, y0, top0);
    ClearPromptLine(s.console);
    return;
  }
  const bool cut = PlaceDrawing(s.image, drawing, e.CursorX, e.CursorY);
  Message(s, std::string("|15Logo placed") + (cut ? "|14, cut at the image's edge" : "") + missing);
}

}  // namespace vantorel
