#include "files/picture_viewer.h"

#include <algorithm>

#include "codecs/encode_image.h"
#include "codecs/file_names.h"
#include "console/pipe_writer.h"
#include "console/prompts.h"
#include "editor/image_colours.h"
#include "editor/view.h"
#include "editor/view_size.h"
#include "editor/window_layout.h"
#include "files/modem_playback.h"
#include "pc/key_codes.h"
#include "text/strings.h"

namespace vantorel {

namespace {

constexpr int kFrameMs = 40;
constexpr size_t kShortestName = 12;

const char* const kBrowseHint =
    "|15Arrows PgUp PgDn Home End |07Move   |15Enter |07Next Page   |15P |07Play   "
    "|15Esc |07Leave";

class Viewer {
 public:
  Viewer(Session& s, const ViewedPicture& picture)
      : s_(s),
        con_(s.console),
        picture_(picture),
        rows_(std::max(
            LastFilledRow(picture.Image, 1, 1, picture.Image.Width(), picture.Image.Height()), 1)) {
  }

  void Run() {
    const KeptScreenColours kept(con_);
    note_ = ShowImageColours(con_, picture_.Image);
    if (picture_.Image.WideFont()) note_ = kWideFontNote;
    Show(picture_.Image, kBrowseHint);
    for (;;) {
      const KeyCode key = con_.ReadKeyOrResize();
      if (key == key::Resize) {
        FitToWindow(s_);
        Scroll(0, 0);  // a taller or wider view may show more of the picture
      } else if (!IsExtended(key)) {
        const uint8_t ch = CharOfKey(key);
        if (ch == chr::Esc || ch == 'q' || ch == 'Q') break;
        if (ch == chr::Enter) {
          if (OnLastPage()) break;
          Scroll(ViewRows(con_), 0);
        }
        if (ch == 'p' || ch == 'P') {
          Play();
          Scroll(0, 0);  // back within the picture's rows
        }
      } else {
        Move(key);
      }
      Show(picture_.Image, kBrowseHint);
    }
    con_.GotoXY(1, con_.StatusRow());
    con_.ClrEol();
    ClearPromptLine(con_);
  }

 private:
  bool OnLastPage() const { return at_.TopLine + ViewRows(con_) - 1 >= rows_; }
  int LastTop() const { return std::max(1, rows_ - ViewRows(con_) + 1); }
  int LastLeft() const { return std::max(1, picture_.Image.Width() - ViewCols(con_) + 1); }

  void Scroll(int rows, int cols) { Place(at_.TopLine + rows, at_.LeftColumn + cols); }
  void Place(int top, int left) {
    at_.TopLine = std::clamp(top, 1, LastTop());
    at_.LeftColumn = std::clamp(left, 1, LastLeft());
  }

  void Move(KeyCode key) {
    const int page = ViewRows(con_);
    switch (ScanOf(key)) {
      case ScanOf(key::Up): Scroll(-1, 0); break;
      case ScanOf(key::Down): Scroll(1, 0); break;
      case ScanOf(key::Left): Scroll(0, -1); break;
      case ScanOf(key::Right): Scroll(0, 1); break;
      case ScanOf(key::PgUp): Scroll(-page, 0); break;
      case ScanOf(key::PgDn): Scroll(page, 0); break;
      case ScanOf(key::Home):
      case ScanOf(key::CtrlPgUp): Place(1, at_.LeftColumn); break;
      case ScanOf(key::End):
      case ScanOf(key::CtrlPgDn): Place(LastTop(), at_.LeftColumn); break;
      default: break;
    }
  }

  // The picture's rows, the prompt row naming it and the rows shown (or at first the note of
  // what the terminal cannot show of it), and `hint` on the status line.
  void Show(const ImageBuffer& image, std::string_view hint) {
    DrawImageRows(con_, image, at_, 1, ViewRows(con_));
    if (note_.empty()) {
      ClearPromptLine(con_);
      WriteInfo();
    } else {
      WriteNote(con_, note_);
      note_ = {};
    }
    con_.GotoXY(1, con_.StatusRow());
    con_.ClrEol();
    WritePipe(con_, hint);
  }

  // "NAME  TITLE by AUTHOR   Rows 1-23 of 95" (and the columns of a wide picture), the
  // credits and then the name giving way so that the line keeps its row.
  void WriteInfo() {
    const int lastRow = std::max(at_.TopLine, std::min(rows_, at_.TopLine + ViewRows(con_) - 1));
    std::string counts =
        "Rows " + IntToStr(at_.TopLine) + "-" + IntToStr(lastRow) + " of " + IntToStr(rows_);
    const int width = picture_.Image.Width();
    if (width > ViewCols(con_)) {
      const int last = std::min(width, at_.LeftColumn + ViewCols(con_) - 1);
      counts +=
          ", Columns " + IntToStr(at_.LeftColumn) + "-" + IntToStr(last) + " of " + IntToStr(width);
    }
    const size_t room = static_cast<size_t>(con_.Cols()) - 1 - counts.size() - 2;
    std::string title, author;
    if (const auto& record = picture_.Image.Sauce()) {
      title = record->Title;
      author = record->Author;
    }
    const std::string name = BaseName(picture_.Name);
    const size_t creditsRoom = room > kShortestName + 2 ? room - kShortestName - 2 : 0;
    if (!author.empty() && title.size() + 4 + author.size() > creditsRoom) author.clear();
    if (!title.empty()) title = ShownName(title, creditsRoom);
    const size_t credits =
        title.empty() ? 0 : 2 + title.size() + (author.empty() ? 0 : 4 + author.size());
    WritePipe(con_, "|15");
    con_.Write(ShownName(name, std::min(name.size(), room - credits)));
    if (!title.empty()) {
      WritePipe(con_, "  |11");
      con_.Write(title);
      if (!author.empty()) {
        WritePipe(con_, " |03by |11");
        con_.Write(author);
      }
    }
    con_.GotoXY(con_.Cols() - static_cast<int>(counts.size()), con_.PromptRow());
    WritePipe(con_, "|07");
    con_.Write(counts);
  }

  // Feeds the bytes to the ANSI decoder as fast as the rate sends them, the view following
  // the cursor.
  void Play() {
    const std::string_view bytes = picture_.Bytes;
    double sent = 0;
    size_t shown = 0;
    bool first = true;
    for (;;) {
      const size_t count = std::min(bytes.size(), static_cast<size_t>(sent));
      if (first || count != shown) {
        const PlaybackFrame frame = DecodeSent(bytes, count, picture_.Image, s_.BlankAttr());
        Follow(frame.CursorRow, frame.CursorColumn);
        Show(frame.image, "|14Playing at |15" + BaudText(rate_) +
                              " |14baud   |15+ |07/ |15- |07Speed   |15Any Other Key "
                              "|07Stops");
        shown = count;
        first = false;
      }
      if (count >= bytes.size()) return;
      if (con_.WaitForKey(kFrameMs)) {
        const KeyCode key = con_.ReadKeyOrResize();
        const uint8_t ch = IsExtended(key) ? 0 : CharOfKey(key);
        if (key == key::Resize) {
          FitToWindow(s_);
          first = true;
        } else if (ch == '+' || ch == '=') {
          rate_ = SteppedBaudRate(rate_, 1);
          first = true;
        } else if (ch == '-') {
          rate_ = SteppedBaudRate(rate_, -1);
          first = true;
        } else {
          return;
        }
        continue;
      }
      sent += BytesSentIn(rate_, kFrameMs);
    }
  }

  // Moves the view as little as keeps the cursor's cell in it.
  void Follow(int row, int column) {
    const int rows = ViewRows(con_), cols = ViewCols(con_);
    int top = at_.TopLine, left = at_.LeftColumn;
    if (row < top) top = row;
    if (row > top + rows - 1) top = row - rows + 1;
    if (column < left) left = column;
    if (column > left + cols - 1) left = column - cols + 1;
    at_.TopLine = std::clamp(top, 1, std::max(1, picture_.Image.Height() - rows + 1));
    at_.LeftColumn = std::clamp(left, 1, LastLeft());
  }

  Session& s_;
  Console& con_;
  const ViewedPicture& picture_;
  const int rows_;
  ViewOrigin at_;
  std::string_view note_;
  int rate_ = kFirstBaudRate;
};

}  // namespace

void ViewPicture(Session& s, const ViewedPicture& picture) { Viewer(s, picture).Run(); }

}  // namespace vantorel
