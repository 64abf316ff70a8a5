#include "files/file_picker.h"

#include <algorithm>
#include <vector>

#include "codecs/file_names.h"
#include "codecs/formats.h"
#include "codecs/sauce.h"
#include "console/pipe_writer.h"
#include "console/prompts.h"
#include "editor/window_layout.h"
#include "pc/key_codes.h"
#include "platform/files.h"
#include "text/strings.h"

namespace vantorel {

namespace {

constexpr size_t kMaxEntries = 500;
constexpr int kWindowRows = 20;    // list rows 2..21
constexpr size_t kNameWidth = 12;  // the list column in 80 columns; a wider window widens it
constexpr size_t kLongestShownName = 100;
constexpr size_t kFieldWidth = 70;  // the name field on row 25
constexpr size_t kPathLabel = 21;   // what row 23 gives its label, and its last column
constexpr int kDetailsRow = 22;     // right of the box
constexpr int kPageSteps = 22;
constexpr const char* kParentName = "<Previous>";
constexpr const char* kNoFiles = "No Files";

struct FileEntry {
  std::string Name;  // the whole name, shown cut to the list column
  bool IsDirectory = false;
  bool IsParent = false;
  std::string Shown() const { return IsParent ? kParentName : Name; }
};

// Makes the directory current at the start current again on every way out.
class DirectoryRestorer {
 public:
  DirectoryRestorer() : start_(CurrentDirectory()) {}
  ~DirectoryRestorer() { ChangeDirectory(start_); }
  DirectoryRestorer(const DirectoryRestorer&) = delete;
  DirectoryRestorer& operator=(const DirectoryRestorer&) = delete;

 private:
  std::string start_;
};

// The details of a file: its size and, when it has a record, its width x height, title and
// author, in `width` columns.
std::string FileDetails(const std::string& path, size_t width) {
  constexpr size_t kRecordBytes = 128;
  const std::optional<FileTail> tail = ReadFileTail(path, kRecordBytes);
  if (!tail) return "";
  std::string details = "|07" + GroupedInt(static_cast<int64_t>(tail->Size)) + " bytes";
  size_t shown = GroupedInt(static_cast<int64_t>(tail->Size)).size() + 6;
  const std::optional<SauceRecord> record = ReadSauce(tail->Bytes);
  if (!record) return details;
  const int cols = SauceWidth(*record);
  if (cols > 0 && record->TInfo2 > 0) {
    const std::string size = IntToStr(cols) + " x " + IntToStr(record->TInfo2);
    details += "  |15" + size;
    shown += 2 + size.size();
  }
  if (record->Title.empty() || shown + 4 >= width) return details;
  const size_t room = width - shown - 2;
  const std::string title = ShownName(record->Title, room);
  details += "  |11" + title;
  if (!record->Author.empty() && title.size() + 4 + record->Author.size() <= room)
    details += " |03by |11" + record->Author;
  return details;
}

class Picker {
 public:
  Picker(Console& console, int cols)
      : con_(console),
        browsed_(CurrentDirectory()),
        nameWidth_(
            std::min(kNameWidth + static_cast<size_t>(cols - kScreenCols), kLongestShownName)) {}

  // Runs the picker; the chosen name with its directory, or "".
  std::string Run() {
    const Console::PasteFillsField pasteFills(con_);  // a name may be pasted
    DrawBox();
    ReadList();
    for (;;) {
      Draw();
      const uint8_t ch = con_.ReadChar();
      HideCursor(con_);
      std::string result;
      if (ch == 0) {
        const uint8_t scanCode = con_.ReadChar();
        if (scanCode != scan::Mouse)
          MoveBy(scanCode);
        else if (Click(con_.Mouse(), result))
          return result;
      } else if (ch == chr::Backspace) {
        Backspace();
      } else if (ch == chr::Enter) {
        if (Enter(result)) return result;
      } else if (ch == chr::Esc) {
        return "";
      } else if (ch >= 32) {
        Type(static_cast<char>(ch));
      }
    }
  }

 private:
  int BoxRight() const { return static_cast<int>(nameWidth_) + 9; }

  void DrawBox() {
    WritePipe(con_, "|15");
    for (int x = 1; x <= BoxRight(); ++x) {
      con_.GotoXY(x, 1);
      con_.Write(0xDC);
      con_.GotoXY(x, kDetailsRow);
      con_.Write(0xDF);
    }
    WritePipe(con_, "|17");
    for (int y = 2; y <= 21; ++y) {
      con_.GotoXY(1, y);
      con_.Write("\xDB" + std::string(nameWidth_ + 7, ' ') + "\xDB");
    }
  }

  void ReadList() {
    list_.clear();
    top_ = sel_ = 1;
    const std::vector<DirEntry> entries = ListDirectory(".");
    for (bool directories : {true, false}) {
      for (const DirEntry& e : entries) {
        if (list_.size() >= kMaxEntries) break;
        const bool parent = e.Name == "..";
        if (e.IsDirectory != directories || (e.IsHidden && !parent) || e.IsSystem) continue;
        if (!MaskMatches(mask_, e.Name)) continue;
        list_.push_back(FileEntry{e.Name, e.IsDirectory, parent});
      }
    }
    field_ = list_.empty() ? "" : list_.front().Shown();
    typed_ = false;
    ++listVersion_;
  }

  // Browses `dir` with every name listed; false when it cannot be entered.
  bool Browse(const std::string& dir) {
    if (!ChangeDirectory(dir)) return false;
    browsed_ = CurrentDirectory();
    mask_ = "*.*";
    ReadList();
    return true;
  }

  int Count() const { return static_cast<int>(list_.size()); }
  std::string SelectedShown() const { return list_.empty() ? kNoFiles : list_[sel_ - 1].Shown(); }

  void Draw() {
    for (int i = top_; i < top_ + kWindowRows; ++i) {
      con_.GotoXY(2, i - top_ + 2);
      WritePipe(con_, i == sel_ ? "|00|23" : "|17|15");
      const bool listed = i <= Count();
      const std::string name = listed ? list_[i - 1].Shown() : (i == 1 ? kNoFiles : "");
      con_.Write(PadRight(ShownName(name, nameWidth_), nameWidth_));
      if (listed && list_[i - 1].IsDirectory)
        WritePipe(con_, "  |14<DIR>");
      else
        con_.Write("       ");
    }
    DrawPath();
    DrawDetails();
    con_.GotoXY(1, 25);
    con_.Write(PadRight(field_, kFieldWidth));
    con_.GotoXY(static_cast<int>(std::min(field_.size(), kFieldWidth)) + 1, 25);
    ShowCursor(con_);
  }

  // Row 23: the directory and the highlighted entry's whole name, the directory giving way
  // from its left.
  void DrawPath() {
    con_.GotoXY(1, 23);
    WritePipe(con_, "|16|02C|10urrent |02D|10irectory |08: |07");
    const FileEntry* entry = list_.empty() || list_[sel_ - 1].IsParent ? nullptr : &list_[sel_ - 1];
    const std::string name = entry ? entry->Name + (entry->IsDirectory ? "/" : "") : "";
    const std::string dir = entry ? JoinPath(browsed_, "") : browsed_;
    const std::string shown = ShownPath(dir + name, static_cast<size_t>(con_.Cols()) - kPathLabel);
    const size_t nameStart = shown.size() > name.size() ? shown.size() - name.size() : 0;
    con_.Write(shown.substr(0, nameStart));
    WritePipe(con_, "|15");
    con_.Write(shown.substr(nameStart));
    WritePipe(con_, "|14");
    con_.ClrEol();
  }

  // The highlighted file's size and record on a line of their own, right of the box.
  void DrawDetails() {
    con_.GotoXY(BoxRight() + 1, kDetailsRow);
    WritePipe(con_, "|16");
    con_.ClrEol();
    if (list_.empty() || list_[sel_ - 1].IsDirectory) return;
    con_.GotoXY(BoxRight() + 2, kDetailsRow);
    const size_t width = static_cast<size_t>(con_.Cols() - BoxRight() - 2);
    if (detailsFor_ != sel_ || detailsList_ != listVersion_) {
      details_ = FileDetails(JoinPath(browsed_, list_[sel_ - 1].Name), width);
      detailsFor_ = sel_;
      detailsList_ = listVersion_;
    }
    WritePipe(con_, details_);
  }

  void Step(int delta) {
    if (list_.empty()) return;
    // Selection and top count from 1. With top_ 1, stepping from entry 20 to 21 passes the 20
    // visible rows, so top_ becomes 2.
    sel_ = std::clamp(sel_ + delta, 1, Count());
    if (sel_ < top_) top_ = sel_;
    if (sel_ >= top_ + kWindowRows) top_ = sel_ - kWindowRows + 1;
    field_ = SelectedShown();
    typed_ = false;
  }

  void MoveBy(uint8_t scanCode) {
    switch (scanCode) {
      case scan::Up: Step(-1); break;
      case scan::Down: Step(1); break;
      case scan::PgUp:
        for (int i = 0; i < kPageSteps; ++i) Step(-1);
        break;
      case scan::PgDn:
        for (int i = 0; i < kPageSteps; ++i) Step(1);
        break;
      default: break;
    }
  }

  // The wheel moves the selection; a press on a listed name chooses it as Enter does. True
  // when the picker ends, with `result` set.
  bool Click(const MouseEvent& mouse, std::string& result) {
    if (mouse.Action == MouseAction::WheelUp || mouse.Action == MouseAction::WheelDown) {
      Step(mouse.Action == MouseAction::WheelUp ? -1 : 1);
      return false;
    }
    const int listed = top_ + mouse.Y - 2;
    const bool onList = mouse.X >= 2 && mouse.X < BoxRight() && mouse.Y >= 2 && mouse.Y <= 21;
    if (!mouse.Is(MouseAction::Press) || !onList || listed > Count()) return false;
    Step(listed - sel_);
    return Enter(result);
  }

  void Backspace() {
    // The parent's label is no real name to edit, so it goes as a whole.
    if (!typed_ && field_ == kParentName)
      field_.clear();
    else if (!field_.empty())
      field_.pop_back();
    typed_ = true;
  }

  void Type(char ch) {
    // The first character after a selection starts a new name; after Backspace, typed_ is already
    // set and characters are appended instead.
    if (!typed_) field_.clear();
    if (field_.size() < kFieldWidth) field_ += ch;
    typed_ = true;
  }

  // True when the picker ends, with `result` set.
  bool Enter(std::string& result) {
    if (!list_.empty() && field_ == SelectedShown() && list_[sel_ - 1].IsDirectory) {
      // A directory that vanished meanwhile just drops out of the list.
      if (!Browse(list_[sel_ - 1].IsParent ? ".." : list_[sel_ - 1].Name)) {
        mask_ = "*.*";
        ReadList();
      }
      return false;
    }
    if (typed_ && !field_.empty() && IsDirectoryPath(JoinPath(browsed_, field_))) {
      Browse(JoinPath(browsed_, field_));
      return false;
    }
    if (field_.find_first_of("*?") != std::string::npos) {
      mask_ = field_;
      const size_t slash = field_.rfind('/');
      if (slash != std::string::npos) {
        if (!ChangeDirectory(JoinPath(CurrentDirectory(), field_.substr(0, slash + 1)))) {
          result.clear();
          return true;
        }
        browsed_ = CurrentDirectory();
        mask_ = field_.substr(slash + 1);
      }
      ReadList();
      return false;
    }
    const std::string name = field_ == SelectedShown()
                                 ? field_
                                 : WithDefaultExtension(field_, InfoOf(kPresumedFormat).Extension);
    result = JoinPath(browsed_, name);
    return true;
  }

  Console& con_;
  std::vector<FileEntry> list_;
  int top_ = 1, sel_ = 1;
  std::string field_;
  bool typed_ = false;
  std::string mask_ = "*.*";
  std::string browsed_;
  const size_t nameWidth_;
  int listVersion_ = 0;  // counts the lists read, for the details kept
  int detailsFor_ = 0, detailsList_ = -1;
  std::string details_;
};

}  // namespace

std::string PickFile(Session& s) {
  DirectoryRestorer restorer;
  const std::string& folder = s.state.FileFolder;
  if (!folder.empty()) ChangeDirectory(folder);  // else, or when it is gone, where one is
  const PageLayout layout(s, EditorScreenSize(s).Cols);
  return Picker(s.console, s.console.Cols()).Run();
}

}  // namespace vantorel
