#include "menus/mci_listing.h"

#include <memory>
#include <optional>
#include <string_view>

#include "codecs/text_lines.h"
#include "console/pipe_writer.h"
#include "console/prompts.h"
#include "console/read_choice.h"
#include "console/screens.h"
#include "console/uncrunch.h"
#include "editor/window_layout.h"
#include "pc/key_codes.h"
#include "platform/files.h"
#include "text/strings.h"

namespace vantorel {

namespace {

constexpr int kPerColumn = 15;
constexpr size_t kLabelWidth = 25, kCodeWidth = 30, kLineWidth = 255;

// substr stops at the end of s, so a text shorter than the prefix simply compares unequal.
bool StartsWith(std::string_view s, std::string_view prefix) {
  return s.substr(0, prefix.size()) == prefix;
}

std::string Cut(std::string s, size_t width) {
  if (s.size() > width) s.resize(width);
  return s;
}

// Only the first '=' separates, so "Name = a=b" gives the label "Name" and the code "A=B". A line
// without one becomes a label with an empty code.
MciEntry ParseEntry(const std::string& line) {
  const size_t eq = line.find('=');
  if (eq == std::string::npos) return {Cut(line, kLabelWidth), ""};
  return {Cut(TrimSpaces(line.substr(0, eq)), kLabelWidth),
          Cut(UpperCase(TrimSpaces(line.substr(eq + 1))), kCodeWidth)};
}

// The arrow keys' moves over entries 0..last, laid out in columns of 15.
int MoveSelection(int sel, int last, uint8_t scanCode) {
  switch (scanCode) {
    case scan::Up: return sel > 0 ? sel - 1 : sel;
    case scan::Down: return sel < last ? sel + 1 : sel;
    case scan::Left: return sel >= kPerColumn ? sel - kPerColumn : sel;
    case scan::Right:
      // With last = 20, Right from 10 would give 25, so it goes to 20, as a further column exists;
      // from 17, already in the last column, it stays.
      if (sel + kPerColumn <= last) return sel + kPerColumn;
      return sel / kPerColumn < last / kPerColumn ? last : sel;
    default: return sel;
  }
}

// The entry drawn at screen cell (x, y) with column `top` the first shown; -1 for none.
int EntryAt(int top, int last, int x, int y) {
  // With top = 0, the cell (30, 7) gives k = 1 and r = 2, so index 17. Column 27 is the gap after
  // the first label: 25 % 26 is not below 25.
  const int k = (x - 2) / 26, r = y - 5;
  // x is tested by itself because division rounds towards zero: x = 1 would otherwise give k = 0.
  if (x < 2 || (x - 2) % 26 >= static_cast<int>(kLabelWidth) || k > 2 || r < 0 || r >= kPerColumn)
    return -1;
  const int index = (top + k) * kPerColumn + r;
  return index <= last ? index : -1;
}

}  // namespace

std::string ListingPath(const Session& s, const std::string& name) {
  for (const std::string* dir : {&s.programDir, &s.userDataDir, &s.installedDataDir}) {
    if (dir->empty()) continue;
    // Folder and name are joined as they are, so each folder must end with its separator.
    const std::string path = ResolveExistingName(*dir + name);
    if (PathExists(path)) return path;
  }
  return s.programDir + name;
}

bool LoadMciList(Session& s, MciList& list, const std::string& name) {
  list.Entries.fill(MciEntry{});
  list.Last = -1;
  const FileContent file = name.empty() ? FileContent{} : ReadRegularFile(ListingPath(s, name));
  if (file.outcome != ReadOutcome::Read) {
    ClearPromptLine(s.console);
    if (file.outcome == ReadOutcome::Missing || file.outcome == ReadOutcome::NotRegular)
      WritePipeLn(s.console, "|14" + name + " not Found or No Codes Found!");
    else
      WritePipeLn(s.console, "|12Unable to Read " + name + "!");
    return false;
  }
  ReadMciEntries(file.bytes, list);
  return list.Last >= 0;
}

void ReadMciEntries(std::string_view text, MciList& list) {
  for (const std::string& raw : SplitTextLines(text, kTextLinePiece)) {
    const std::string line = TrimSpaces(Cut(raw, kLineWidth));
    if (line.empty() || line[0] == ';') continue;
    if (list.Last + 1 == kMciEntries) break;
    // Last starts at -1 in a cleared list, so the first entry lands at index 0.
    list.Entries[++list.Last] = ParseEntry(line);
  }
}

void DrawMciList(Console& console, const MciList& list, int top, int sel) {
  WritePipe(console, "|16|07");
  for (int k = 0; k < 3; ++k) {
    for (int r = 0; r < kPerColumn; ++r) {
      console.GotoXY(2 + 26 * k, 5 + r);
      const int index = (top + k) * kPerColumn + r;
      std::string_view label;
      // The last column can run past the table: with top = 15 it covers 255 to 269, and all but
      // the first are drawn blank.
      if (index < kMciEntries) label = list.Entries[index].Label;
      if (StartsWith(label, "||")) {
        label.remove_prefix(2);
        WritePipe(console, "|11");
      }
      if (StartsWith(label, "~~")) {
        label.remove_prefix(2);
        WritePipe(console, "|15");
      }
      // Padded after the marks are removed, so every label fills its 25 cells and covers what was
      // drawn there before.
      const std::string cell = PadRight(label, kLabelWidth);
      if (index == sel)
        WritePipe(console, "|23|00" + cell + "|16|07");
      else
        WritePipe(console, cell + "|07");
    }
  }
}

std::string MciListing(Session& s) {
  Console& con = s.console;
  if (!s.memory.CanAllocate(kMciTableBytes)) {
    ClearPromptLine(con);
    WritePipeLn(con, "|14You Don't Have Enough Memory to do this!");
    return "";
  }
  auto list = std::make_unique<MciList>();
  if (!LoadMciList(s, *list, s.config.DefaultMCIFile)) return "";

  int sel = 0, top = 0;
  const PageLayout layout(s);
  con.ClrScr();
  Uncrunch(MciBoxScreen(), con.Cells());
  // Built from a character list because a string literal would end at its leading zero. The zero
  // lets extended keys and the mouse through; their scan code is read next.
  const std::string accepted{'\0', static_cast<char>(chr::Enter), static_cast<char>(chr::Esc)};
  for (;;) {
    const int column = sel / kPerColumn;
    // Scrolls just far enough to show the selection: moving to column 3 with top = 0 makes top 1.
    if (column > top + 2) top = column - 2;
    if (column < top) top = column;
    DrawMciList(con, *list, top, sel);

    const uint8_t ch = ReadChoice(con, accepted);
    if (ch == chr::Esc) return "";
    if (ch == 0) {
      const uint8_t scanCode = con.ReadChar();
      if (scanCode != scan::Mouse) {
        sel = MoveSelection(sel, list->Last, scanCode);
        continue;
      }
      // The wheel moves the selection; a press on an entry chooses it as Enter does.
      const MouseEvent& mouse = con.Mouse();
      if (mouse.Action == MouseAction::WheelUp || mouse.Action == MouseAction::WheelDown)
        sel = MoveSelection(sel, list->Last,
                            mouse.Action == MouseAction::WheelUp ? scan::Up : scan::Down);
      const int at = EntryAt(top, list->Last, mouse.X, mouse.Y);
      // A wheel event ends here too, as it is no press, and the loop redraws with the moved
      // selection.
      if (!mouse.Is(MouseAction::Press) || at < 0) continue;
      sel = at;
    }
    const MciEntry& entry = list->Entries[sel];
    // A heading can be selected but not chosen.
    if (StartsWith(entry.Label, "||")) continue;
    if (!StartsWith(entry.Label, "~~")) return entry.Code;
    const std::string linked = entry.Code;  // the load below clears the entry
    if (!LoadMciList(s, *list, linked)) return "";
    // The old position belongs to the replaced list and could lie beyond the new one's last entry.
    sel = top = 0;
  }
}

}  // namespace vantorel
