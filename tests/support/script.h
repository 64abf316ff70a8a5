#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <deque>
#include <filesystem>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "editor/session.h"
#include "pc/key_codes.h"
#include "platform/display.h"
#include "platform/key_source.h"
#include "platform/memory.h"

namespace vantorel::testing {

// Thrown when the program asks for a key the test did not give it.
struct ScriptExhausted : std::runtime_error {
  ScriptExhausted() : std::runtime_error("the script ran out of keys") {}
};

// Keys for a scripted session. Keys arrive when the program blocks for one; keys queued
// with TypeAhead are already waiting (KeyPressed sees them), as keys pressed early are.
class ScriptKeys : public KeySource {
 public:
  void Type(KeyCode key) { queue_.push_back({key, false}); }
  void Type(std::initializer_list<KeyCode> keys) {
    for (KeyCode k : keys) Type(k);
  }
  void Type(const std::vector<KeyCode>& keys) {
    for (KeyCode k : keys) Type(k);
  }
  void TypeAhead(KeyCode key) { queue_.push_back({key, true}); }
  // A key pressed once the program has waited `ms` milliseconds in all (elapsedMs).
  void TypeAfter(KeyCode key, long ms) { queue_.push_back({key, false, {}, nullptr, {}, ms}); }
  // Mouse events at screen cells, in order with the keys.
  void Mouse(MouseAction action, int x, int y, MouseButton button = MouseButton::Left) {
    queue_.push_back({key::Mouse, false, {.Action = action, .Button = button, .X = x, .Y = y}});
  }
  // A change of the window's size where the program meets it: when this entry is read,
  // `window` (a NullDisplay's size) becomes `size` and key::Resize arrives.
  void Resize(ScreenSize& window, ScreenSize size) {
    queue_.push_back({key::Resize, false, {}, &window, size});
  }
  // Text pasted (UTF-8), in order with the keys.
  void Paste(std::string text) {
    queue_.push_back({key::Paste, false});
    queue_.back().paste = std::move(text);
  }
  void Click(int x, int y) {
    Mouse(MouseAction::Press, x, y);
    Mouse(MouseAction::Release, x, y);
  }
  // Press at (x1, y1), a drag through each cell of the way, a release at (x2, y2).
  void Drag(int x1, int y1, int x2, int y2);

  KeyCode ReadKey() override;
  MouseEvent TakeMouse() override { return mouse_; }
  std::string TakePaste() override { return std::move(paste_); }
  bool KeyPressed() override {
    return !queue_.empty() && (queue_.front().early ||
                               (queue_.front().after >= 0 && elapsedMs >= queue_.front().after));
  }
  void Sleep(int milliseconds) override { elapsedMs += milliseconds; }
  bool WaitForKey(int milliseconds) override {
    if (KeyPressed()) return true;
    elapsedMs += milliseconds;
    return false;
  }

  bool Empty() const { return queue_.empty(); }
  size_t Remaining() const { return queue_.size(); }
  long elapsedMs = 0;

 private:
  struct Entry {
    KeyCode key;
    bool early;
    MouseEvent mouse{};
    ScreenSize* window = nullptr;
    ScreenSize size{};
    long after = -1;  // TypeAfter's time
    std::string paste{};
  };
  std::deque<Entry> queue_;
  MouseEvent mouse_;
  std::string paste_;
};

// A display that remembers only how often it was shown, the last size and cursor, what bit 7
// means and the palette, now and at the last Show. It stands for a window of `size` cells.
// Every test that shows it checks that a row the console says it left alone is the row it
// showed before.
class NullDisplay : public Display {
 public:
  void Show(const ScreenCell* cells, ScreenSize shownSize, int x, int y, CursorShape shape,
            const uint8_t* changed) override {
    const size_t count = static_cast<size_t>(shownSize.Cols * shownSize.Rows);
    if (changed != nullptr && shownSize == lastSize && last.size() == count) {
      for (int row = 0; row < shownSize.Rows; ++row) {
        const ScreenCell* now = cells + row * shownSize.Cols;
        if (changed[row] == 0 &&
            !std::equal(now, now + shownSize.Cols, &last[row * shownSize.Cols]))
          ADD_FAILURE() << "row " << row + 1 << " changed but was not marked";
      }
    }
    last.assign(cells, cells + count);
    ++shows;
    lastSize = shownSize;
    cursorX = x;
    cursorY = y;
    cursorShape = shape;
    shownBrightBackgrounds = brightBackgrounds;
    shownPalette = palette;
  }
  ScreenSize Size() override { return size; }
  void Suspend() override { ++suspends; }
  void Resume() override { ++resumes; }
  void SetBrightBackgrounds(bool on) override { brightBackgrounds = on; }
  bool ShowsBrightBackgrounds() override { return showsBrightBackgrounds; }
  void SetPalette(const std::optional<std::array<uint32_t, 16>>& p) override { palette = p; }
  bool ShowsPalette() override { return showsPalette; }
  std::optional<std::array<uint32_t, 16>> palette;
  bool showsPalette = true;  // false: a terminal of 16 or 8 colours
  std::optional<std::array<uint32_t, 16>> shownPalette;
  bool shownBrightBackgrounds = false;
  int shows = 0, suspends = 0, resumes = 0;
  ScreenSize size = kPageSize, lastSize = kPageSize;
  bool brightBackgrounds = false;
  bool showsBrightBackgrounds = true;  // false: a terminal with eight colours
  int cursorX = 0, cursorY = 0;
  CursorShape cursorShape = CursorShape::Thin;
  std::vector<ScreenCell> last;  // the cells of the last Show
};

// A fresh temporary directory, removed with everything in it at the end of the test.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return path_; }
  std::string File(std::string_view name) const { return path_ + "/" + std::string(name); }
  void Write(std::string_view name, std::string_view content) const;
  std::string Read(std::string_view name) const;

 private:
  std::string path_;
};

// A Session on the script console, with its program directory in a temporary directory.
// The image is cleared to blank cells and the state set as the editor sets it at start-up.
struct ScriptedSession {
  ScriptedSession();
  TempDir dir;
  ScriptKeys keys;
  NullDisplay display;
  Console console{display, keys};
  Memory memory;
  Session s{console, memory};

  std::string Row(int y) const { return console.RowText(y); }
  // Row y cut at its last non-space character.
  std::string RowTrimmed(int y) const;
};

// Where the cursor and the view are: CursorX, CursorY, LeftColumn, ScreenCol, TopLine,
// ScreenRow.
inline std::array<int, 6> CursorAndView(const EditorState& e) {
  return {e.CursorX, e.CursorY, e.LeftColumn, e.ScreenCol, e.TopLine, e.ScreenRow};
}

// Key helpers.
KeyCode Char(char ch);  // a typed character with its key's scan code
std::vector<KeyCode> Text(std::string_view text);
KeyCode Alt(char letter);
KeyCode Ctrl(char letter);  // characters 1..26
inline KeyCode F(int n) { return key::F(n); }
inline constexpr KeyCode Enter = key::Enter, Esc = key::Esc, Tab = key::Tab,
                         Backspace = key::Backspace, Up = key::Up, Down = key::Down,
                         Left = key::Left, Right = key::Right, Home = key::Home, End = key::End,
                         PgUp = key::PgUp, PgDn = key::PgDn, Space = key::Space;

// Changes the current directory for the lifetime of the object.
class ScopedCurrentDirectory {
 public:
  explicit ScopedCurrentDirectory(const std::string& dir);
  ~ScopedCurrentDirectory();

 private:
  std::filesystem::path saved_;
};

}  // namespace vantorel::testing
