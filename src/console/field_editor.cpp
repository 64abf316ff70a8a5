#include "console/field_editor.h"

#include <algorithm>
#include <string>
#include <utility>

#include "console/prompts.h"
#include "pc/key_codes.h"
#include "text/strings.h"

namespace vantorel {
namespace {

// Where the cells of the field lie: from the starting cell on, `cols` cells per screen row.
struct FieldPlace {
  int startX, startY, endY, cols;
  int X(int k) const { return (startX - 1 + k - 1) % cols + 1; }
  int Y(int k) const { return startY + (startX - 1 + k - 1) / cols; }
};

class Field {
 public:
  Field(Console& console, int maxLen, std::string text)
      : con_(console), maxLen_(maxLen), text_(std::move(text)) {
    place_.startX = con_.WhereX();
    place_.startY = con_.WhereY();
    place_.cols = con_.Cols();
    place_.endY = place_.Y(maxLen_);
    // A field that would pass the bottom row scrolls the screen and moves up with it.
    for (; place_.endY > con_.Rows(); --place_.endY, --place_.startY) {
      con_.GotoXY(1, con_.Rows());
      con_.Write('\n');
    }
  }

  int Length() const { return static_cast<int>(text_.size()); }
  const std::string& Text() const { return text_; }
  const FieldPlace& Place() const { return place_; }
  void GoTo(int k) { con_.GotoXY(place_.X(k), place_.Y(k)); }

  // Cells are drawn in place rather than written, so that the cell at the bottom right of
  // the screen never scrolls it.
  void Put(int k, uint8_t ch) { con_.At(place_.X(k), place_.Y(k)) = ScreenCell{ch, con_.TextAttr}; }
  void Blank() {
    for (int k = 1; k <= maxLen_; ++k) Put(k, ' ');
  }
  // The text, and one space after it to erase the cell a deletion freed.
  void Redraw() {
    HideCursor(con_);
    for (int k = 1; k <= Length(); ++k)
      Put(k, static_cast<uint8_t>(text_[static_cast<size_t>(k - 1)]));
    if (Length() < maxLen_) Put(Length() + 1, ' ');
  }
  // The last redraw writes the text through the console, so the cursor ends just after it.
  void WriteOut() {
    GoTo(1);
    HideCursor(con_);
    con_.Write(text_);
    if (Length() < maxLen_) con_.Write(' ');
  }

  void SetText(std::string text) {
    for (int k = static_cast<int>(text.size()) + 1; k <= Length(); ++k) Put(k, ' ');
    text_ = std::move(text);
  }
  void Erase(int k) { text_.erase(static_cast<size_t>(k - 1), 1); }
  void Insert(int k, char c) { text_.insert(static_cast<size_t>(k - 1), 1, c); }
  void Replace(int k, char c) {
    if (k <= Length())
      text_[static_cast<size_t>(k - 1)] = c;
    else
      text_ += c;
  }

 private:
  Console& con_;
  int maxLen_;
  std::string text_;
  FieldPlace place_{};
};

}  // namespace

std::string EditField(Console& console, int maxLen, std::string_view defaultText,
                      std::string_view options) {
  const Console::PasteFillsField pasteFills(console);
  auto has = [options](char letter) { return options.find(letter) != std::string_view::npos; };
  const bool paint = has('P'), nonBlank = has('B'), upper = has('U'), stayOnLine = has('L');
  maxLen = std::clamp(maxLen, 1, 255);

  // A default longer than the field is edited cut to the field; Esc still gives it back whole.
  const std::string shownDefault(defaultText.substr(0, static_cast<size_t>(maxLen)));
  Field field(console, maxLen, shownDefault);
  const FieldPlace& place = field.Place();
  int pos = field.Length();
  if (paint) {
    console.SetBackground(1);
    field.Blank();
  }
  field.GoTo(1);
  field.Redraw();
  if (pos < maxLen) ++pos;

  auto right = [&] {
    if (pos < maxLen && pos <= field.Length()) ++pos;
  };
  auto left = [&] {
    if (pos > 1) --pos;
  };
  auto end = [&] { pos = field.Length() < maxLen ? field.Length() + 1 : maxLen; };

  bool insert = true;
  std::string result;
  for (bool done = false; !done;) {
    if (insert)
      ShowCursor(console);
    else
      ShowBlockCursor(console);
    field.GoTo(pos);
    uint8_t ch = console.ReadChar();
    if (upper) ch = UpperChar(ch);
    HideCursor(console);

    if (ch == 0) {
      switch (console.ReadChar()) {
        case scan::Home: pos = 1; break;
        case scan::End: end(); break;
        case scan::Left: left(); break;
        case scan::Right: right(); break;
        case scan::Up:
          if (pos - place.cols >= 1)
            pos -= place.cols;
          else if (place.Y(pos) > place.startY)
            pos = 1;
          break;
        case scan::Down:
          if (pos + place.cols <= field.Length())
            pos += place.cols;
          else if (place.Y(pos) < place.endY)
            end();
          break;
        case scan::Insert: insert = !insert; break;
        case scan::Delete:
          if (pos <= field.Length()) {
            field.Erase(pos);
            field.Redraw();
          }
          break;
        default: break;
      }
    } else if (ch == chr::Backspace) {
      if (pos > 1) field.Erase(pos - 1);
      field.Redraw();
      left();
    } else if (ch == chr::Enter) {
      if (!(nonBlank && field.Length() == 0)) {
        result = field.Text();
        done = true;
      }
    } else if (ch == chr::Esc) {
      // the field shows the default again, the text that was kept
      result = std::string(defaultText);
      field.SetText(shownDefault);
      done = true;
    } else if (ch >= 32) {
      const char c = static_cast<char>(ch);
      if (!insert) {
        field.Replace(pos, c);
        right();
      } else if (field.Length() < maxLen) {
        field.Insert(pos, c);
        right();
      }
      field.Redraw();
    }
  }

  field.GoTo(1);
  if (paint) {
    console.SetBackground(0);
    field.Blank();
  }
  field.WriteOut();
  if (!stayOnLine) console.WriteLn();
  ShowCursor(console);
  return result;
}

}  // namespace vantorel
