#include "files/load_image.h"

#include <algorithm>
#include <utility>

#include "codecs/file_names.h"
#include "codecs/formats.h"
#include "console/pipe_writer.h"
#include "console/prompts.h"
#include "editor/changes.h"
#include "editor/view_position.h"
#include "editor/view_size.h"
#include "files/file_picker.h"
#include "files/save_image.h"
#include "platform/files.h"
#include "text/strings.h"

namespace vantorel {

namespace {

constexpr size_t kShownNameWidth = 60;
constexpr size_t kShortestShownName = 12;  // what the piece's credits leave the name at least

// How every load begins: the prompt row and the status line cleared and the cursor shown.
void StartLoad(Console& con) {
  con.GotoXY(1, con.StatusRow());
  con.ClrEol();
  ClearPromptLine(con);
  ShowCursor(con);
}

// What the report adds when the file held more than an image can hold.
std::string CutReport(const LoadedImage& loaded) {
  std::string cut;
  if (loaded.columnsCut) cut = IntToStr(kMaxImageCols) + " columns";
  if (loaded.rowsCut) cut += (cut.empty() ? "" : " and ") + IntToStr(kMaxImageRows) + " rows";
  std::string report = cut.empty() ? "" : "; only the first " + cut + " were loaded";
  if (loaded.rows.rounded > 0)
    report += "; " + GroupedInt(loaded.rows.rounded) + " cells rounded to the 16 colours";
  return report;
}

// What the report adds when characters of a UTF-8 file are not in the code page.
std::string GlyphReport(const LoadedImage& loaded) {
  if (loaded.rows.unknownGlyphs == 0) return "";
  return "; " + IntToStr(loaded.rows.unknownGlyphs) + " glyphs not in CP437 read as ?";
}

// The piece's credits as the report names them, "TITLE" or "TITLE by AUTHOR", in at most
// `room` columns; none without a title.
struct Credits {
  std::string Title, Author;
  size_t Width() const {
    return Title.empty() ? 0 : 1 + Title.size() + (Author.empty() ? 0 : 4 + Author.size());
  }
};
Credits CreditsOf(const ImageBuffer& image, size_t room) {
  const std::optional<SauceRecord>& record = image.Sauce();
  if (!record || record->Title.empty() || room < 2) return {};
  Credits credits{ShownName(record->Title, room - 1), record->Author};
  if (credits.Width() > room) credits.Author.clear();
  return credits;
}

void WriteCredits(Console& con, const Credits& credits) {
  if (credits.Title.empty()) return;
  WritePipe(con, " |15");
  con.Write(credits.Title);
  if (credits.Author.empty()) return;
  WritePipe(con, " |14by |15");
  con.Write(credits.Author);
}

// "Loading Process Aborted." (or Viewing) on row 24; the view is drawn again.
void ReportAborted(Session& s, LoadMode mode) {
  Console& con = s.console;
  ClearPromptLine(con);
  if (mode != LoadMode::View)
    WritePipe(con, "|14Loading");
  else
    WritePipe(con, "Viewing");
  con.Write(" Process Aborted.");
  ViewPaintedOver(s);
}

// Reads the file `name`, when there is one, and reports on row 24.
std::optional<ChosenImage> ReadReported(Session& s, const std::optional<std::string>& name,
                                        LoadMode mode) {
  if (!name) return std::nullopt;
  Console& con = s.console;
  ReadImageResult result = ReadImageFile(s, *name, std::nullopt, mode == LoadMode::BlockLoad);
  if (result.cancelled) {
    ReportAborted(s, mode);
    return std::nullopt;
  }
  ViewPaintedOver(s);
  ClearPromptLine(con);
  if (!result.loaded) {
    WritePipe(con, result.failure);
    return std::nullopt;
  }
  std::string report = "loaded" + CutReport(*result.loaded);
  // The glyph count goes in where it leaves the name room.
  if (const std::string glyphs = GlyphReport(*result.loaded);
      report.size() + glyphs.size() + 2 + kShortestShownName < kScreenCols)
    report += glyphs;
  report += ".";
  const size_t room = kScreenCols - 1 - report.size();
  const Credits credits =
      CreditsOf(result.loaded->image, room > kShortestShownName ? room - kShortestShownName : 0);
  WritePipe(con, "|15");
  // The name gives way, so that the report stays on its row.
  con.Write(ShownName(BaseName(*name), std::min(kShownNameWidth, room - credits.Width())));
  WritePipe(con, " |14" + report);
  WriteCredits(con, credits);
  return ChosenImage{*name, std::move(*result.loaded)};
}

void TakeImage(Session& s, std::optional<ChosenImage> chosen) {
  if (!chosen) return;
  s.image = std::move(chosen->loaded.image);
  s.state.CurrentFileName = chosen->name;
  s.state.FileFolder = FolderOf(chosen->name);
  ImageIsClean(s);
  RememberLoadedFile(s, chosen->loaded.readAs);
  s.state.WideFontUnnoted = s.image.WideFont();
  // The cursor and the view stay where they are unless the new image does not hold them.
  const EditorState& e = s.state;
  if (!s.image.Contains(e.CursorX, e.CursorY) ||
      !s.image.Contains(e.LeftColumn + ViewCols(s.console) - 1,
                        e.TopLine + ViewRows(s.console) - 1))
    MoveCursorTo(s, e.CursorX, e.CursorY);
}

}  // namespace

std::optional<std::string> AskLoadName(Session& s, LoadMode mode) {
  Console& con = s.console;
  ClearPromptLine(con);
  WritePipe(con, "|14Enter Filename <path optional> to ");
  con.Write(mode == LoadMode::View ? "view" : "load");
  con.Write(", or Select from List Above");
  const std::string name = PickFile(s);
  HideCursor(con);
  if (name.empty()) {
    ReportAborted(s, mode);
    return std::nullopt;
  }
  return NameToRead(name);
}

std::optional<ChosenImage> AskAndReadImage(Session& s, LoadMode mode) {
  StartLoad(s.console);
  return ReadReported(s, AskLoadName(s, mode), mode);
}

void LoadImage(Session& s) {
  StartLoad(s.console);
  OfferToSaveChanges(s);
  TakeImage(s, ReadReported(s, AskLoadName(s, LoadMode::Load), LoadMode::Load));
}

void LoadImageFile(Session& s, const std::string& name) {
  StartLoad(s.console);
  OfferToSaveChanges(s);
  const std::string named = WithDefaultExtension(name, InfoOf(kPresumedFormat).Extension);
  TakeImage(s, ReadReported(s, NameToRead(named), LoadMode::Load));
}

}  // namespace vantorel
