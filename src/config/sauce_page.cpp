#include "config/sauce_page.h"

#include <array>
#include <string>
#include <vector>

#include "console/field_editor.h"
#include "console/pipe_writer.h"
#include "console/prompts.h"
#include "console/read_choice.h"
#include "console/version.h"
#include "editor/changes.h"
#include "editor/window_layout.h"
#include "image/sauce_record.h"
#include "pc/key_codes.h"
#include "text/strings.h"

namespace vantorel {

namespace {

// A field label takes 17 columns and a comment label such as "[A] " takes 4, hence 18 and 5. Three
// fields from row 4, the iCE line, a blank row and the heading put the first comment on row 10.
constexpr int kValueColumn = 18, kCommentColumn = 5;
constexpr int kFirstTextRow = 4, kFirstCommentRow = 10;
constexpr int kCommentWidth = 64;
constexpr size_t kShownComments = 8;
// Eight comment lines use the keys 'A' to 'H'; the range must end before 'Q', which leaves the
// page.
constexpr char kFirstCommentKey = 'A';

// What the page shows and edits.
struct Credits {
  std::string Title, Author, Group;
  std::array<std::string, kShownComments> Comments;
  bool Ice = false;

  // Ice is left out because Apply passes it to the image through SetIce, apart from the record's
  // texts.
  bool SameText(const Credits& other) const {
    return Title == other.Title && Author == other.Author && Group == other.Group &&
           Comments == other.Comments;
  }
};

// Items 1..3: the text fields of the record.
struct TextItem {
  const char* Label;
  int Width;
  std::string Credits::*Field;
};
constexpr std::array<TextItem, 3> kTextItems = {{
    {"|08[|101|02] |15Title      |08: |07", 35, &Credits::Title},
    {"|08[|102|02] |15Author     |08: |07", 20, &Credits::Author},
    {"|08[|103|02] |15Group      |08: |07", 20, &Credits::Group},
}};

Credits CreditsOf(const ImageBuffer& image) {
  Credits c;
  // The mode is taken from the image, so it is filled in even when there is no record and the
  // texts stay empty.
  c.Ice = image.Ice();
  if (!image.Sauce()) return c;
  const SauceRecord& record = *image.Sauce();
  c.Title = record.Title;
  c.Author = record.Author;
  c.Group = record.Group;
  for (size_t i = 0; i < kShownComments && i < record.CommentLines.size(); ++i)
    c.Comments[i] = record.CommentLines[i];
  return c;
}

// Leading spaces stay, so a comment line keeps its indentation. For empty or blank text the search
// gives npos, and npos + 1 is 0, so the whole text is erased.
std::string TrimTrailingSpaces(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// The record with the page's texts; lines past those the page shows are kept.
SauceRecord WithCredits(SauceRecord record, const Credits& c) {
  record.Title = c.Title;
  record.Author = c.Author;
  record.Group = c.Group;
  std::vector<std::string> lines(c.Comments.begin(), c.Comments.end());
  if (record.CommentLines.size() > kShownComments)
    lines.insert(lines.end(), record.CommentLines.begin() + kShownComments,
                 record.CommentLines.end());
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  record.CommentLines = std::move(lines);
  // Taken after the empty lines are dropped, so that the count matches the list.
  record.Comments = static_cast<uint8_t>(record.CommentLines.size());
  return record;
}

// An image without a record gets one only when a text was entered; its date is left for the
// saver to fill in.
void Apply(Session& s, const Credits& before, const Credits& after) {
  const bool iceChanged = after.Ice != before.Ice, textChanged = !after.SameText(before);
  if (iceChanged) s.image.SetIce(after.Ice);
  if (textChanged) s.image.SetSauce(WithCredits(s.image.Sauce().value_or(SauceRecord{}), after));
  if (iceChanged || textChanged) ImageChangedOutsideHistory(s);
}

void DrawPage(Console& con, const Credits& c) {
  con.GotoXY(1, 1);
  WritePipeLn(con, ColouredTitle() + " |15- |11S|03AUCE |11C|03redits|15");
  con.WriteLn();
  con.WriteLn();
  for (const TextItem& item : kTextItems) {
    WritePipe(con, item.Label);
    // Written with Write and not WritePipe, so that a "|" in the text is shown and not read as a
    // colour code.
    con.Write(c.*item.Field);
    con.ClrEol();
    con.WriteLn();
  }
  WritePipe(con, "|08[|104|02] |15iCE Colors |08: |07");
  con.Write(c.Ice ? "Yes" : "No ");
  WritePipe(con, "\r\n\r\n    |15Comments\r\n");
  for (size_t i = 0; i < kShownComments; ++i) {
    WritePipe(con, std::string("|08[|10") + static_cast<char>(kFirstCommentKey + i) + "|02] |07");
    con.Write(c.Comments[i]);
    con.ClrEol();
    con.WriteLn();
  }
  WritePipe(con,
            "\r\n|08[|12Q|04] |15Quit and Keep Changes   |08[|12ESC|04] |15Quit without "
            "Changes\r\n |08: |07");
}

// Esc inside the field gives back the text passed in, so it undoes that one edit while the page
// stays open.
std::string Edit(Console& con, int x, int y, int width, const std::string& text) {
  con.GotoXY(x, y);
  WritePipe(con, "|15");
  return EditField(con, width, text, "P");
}

}  // namespace

void SaucePage(Session& s) {
  Console& con = s.console;
  const PageLayout layout(s);
  const Credits before = CreditsOf(s.image);
  Credits c = before;
  WritePipe(con, "|16");
  con.ClrScr();
  std::string keys = "1234Q";
  for (size_t i = 0; i < kShownComments; ++i) keys += static_cast<char>(kFirstCommentKey + i);
  keys += static_cast<char>(chr::Esc);
  uint8_t key = 0;
  while (key != 'Q' && key != chr::Esc) {
    DrawPage(con, c);
    ShowCursor(con);
    key = ReadChoice(con, keys);
    if (key >= '1' && key <= '3') {
      const TextItem& item = kTextItems[key - '1'];
      const int row = kFirstTextRow + (key - '1');
      c.*item.Field = TrimSpaces(Edit(con, kValueColumn, row, item.Width, c.*item.Field));
    } else if (key == '4') {
      c.Ice = !c.Ice;
    } else if (key >= kFirstCommentKey && key < kFirstCommentKey + kShownComments) {
      const size_t i = key - kFirstCommentKey;
      const int row = kFirstCommentRow + static_cast<int>(i);
      c.Comments[i] =
          TrimTrailingSpaces(Edit(con, kCommentColumn, row, kCommentWidth, c.Comments[i]));
    }
    HideCursor(con);
  }
  if (key == 'Q') Apply(s, before, c);
  con.ClrScr();
  ViewPaintedOver(s);
}

}  // namespace vantorel
