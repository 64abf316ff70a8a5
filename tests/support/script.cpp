#include "support/script.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "editor/view.h"

namespace vantorel::testing {

KeyCode ScriptKeys::ReadKey() {
  if (queue_.empty()) throw ScriptExhausted();
  KeyCode key = queue_.front().key;
  mouse_ = queue_.front().mouse;
  paste_ = std::move(queue_.front().paste);
  if (queue_.front().window) *queue_.front().window = queue_.front().size;
  queue_.pop_front();
  return key;
}

void ScriptKeys::Drag(int x1, int y1, int x2, int y2) {
  Mouse(MouseAction::Press, x1, y1);
  int x = x1, y = y1;
  while (x != x2 || y != y2) {
    // Each axis moves by its sign, diagonally until one is level: (1, 1) to (4, 2) passes (2, 2),
    // (3, 2), (4, 2). Equal ends give no drag event.
    x += (x2 > x) - (x2 < x);
    y += (y2 > y) - (y2 < y);
    Mouse(MouseAction::Drag, x, y);
  }
  Mouse(MouseAction::Release, x2, y2);
}

TempDir::TempDir() {
  // mkdtemp overwrites the X's in place, so the pattern must be a writable string.
  std::string pattern = (std::filesystem::temp_directory_path() / "vantorel-test-XXXXXX").string();
  char* made = mkdtemp(pattern.data());
  if (!made) throw std::runtime_error("mkdtemp failed");
  path_ = std::filesystem::canonical(made).string();
}

TempDir::~TempDir() {
  std::error_code error;
  // A test may have taken away rights on the directory; without them remove_all could not empty
  // it. Errors go to `error` because a destructor must not throw.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, error);
  std::filesystem::remove_all(path_, error);
}

void TempDir::Write(std::string_view name, std::string_view content) const {
  std::ofstream out(File(name), std::ios::binary);
  out.write(content.data(), static_cast<std::streamsize>(content.size()));
}

std::string TempDir::Read(std::string_view name) const {
  std::ifstream in(File(name), std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

ScriptedSession::ScriptedSession() {
  s.programDir = dir.path() + "/";
  s.state.CurrentAttr = s.BlankAttr();
  ClearImage(s);
}

std::string ScriptedSession::RowTrimmed(int y) const {
  std::string row = Row(y);
  size_t last = row.find_last_not_of(' ');
  return last == std::string::npos ? "" : row.substr(0, last + 1);
}

KeyCode Char(char ch) {
  return MakeKey(ScanCodeOfChar(static_cast<uint8_t>(ch)), static_cast<uint8_t>(ch));
}

std::vector<KeyCode> Text(std::string_view text) {
  std::vector<KeyCode> keys;
  for (char c : text) keys.push_back(c == '\r' ? Enter : Char(c));
  return keys;
}

KeyCode Alt(char letter) { return AltKey(letter); }

KeyCode Ctrl(char letter) {
  // Setting bit 0x20 makes both cases equal: 'C' becomes 'c', 99 - 97 + 1 = 3.
  auto code = static_cast<uint8_t>((letter | 0x20) - 'a' + 1);
  return MakeKey(ScanCodeOfChar(static_cast<uint8_t>(letter)), code);
}

ScopedCurrentDirectory::ScopedCurrentDirectory(const std::string& dir)
    : saved_(std::filesystem::current_path()) {
  std::filesystem::current_path(dir);
}

ScopedCurrentDirectory::~ScopedCurrentDirectory() {
  std::error_code error;
  std::filesystem::current_path(saved_, error);
}

}  // namespace vantorel::testing
