#include "platform/terminal.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

#include "pc/key_codes.h"
#include "platform/bracketed_paste.h"
#include "platform/key_decoder.h"
#include "platform/mouse_reporting.h"
#include "platform/screen_writer.h"
#include "platform/terminal_capabilities.h"
#include "platform/terminal_colours.h"
#include "platform/terminal_signals.h"

namespace vantorel {

namespace {

using Clock = std::chrono::steady_clock;

constexpr char kEnlargeRequest[] = "Please enlarge the window to at least 80 x 25";

// Carries on after a short write or an interrupted one; another failure drops the remaining bytes,
// and the caller is not told.
void WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    bytes.remove_prefix(static_cast<size_t>(n));
  }
}

// The modes of a full-screen program: every byte as it is typed, nothing echoed, no
// signal keys, and output sent as it is.
termios RawModes(termios modes) {
  modes.c_iflag &=
      ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON);
  modes.c_oflag &= ~static_cast<tcflag_t>(OPOST);
  modes.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
  // A read returns as soon as one byte is there and has no timer of its own; the timeouts come
  // from poll in Pump.
  modes.c_cc[VMIN] = 1;
  modes.c_cc[VTIME] = 0;
  return modes;
}

bool TakesDirectColour(const TerminalCapabilities& caps) {
  const char* colourTerm = std::getenv("COLORTERM");
  const std::string_view value = colourTerm != nullptr ? colourTerm : "";
  return caps.DirectColour || value == "truecolor" || value == "24bit";
}

}  // namespace

struct Terminal::State {
  int inFd;
  int outFd;
  std::string term;
  bool inputIsTerminal;  // asked at once: a terminal that hung up answers no
  bool vgaPalette = true;
  bool started = false, suspended = false, closed = false;

  termios savedModes{};
  bool haveModes = false;
  std::optional<TerminalCapabilities> caps;
  std::optional<ScreenWriter> writer;
  bool brightBackgrounds = false;
  std::optional<std::array<uint32_t, 16>> palette;  // the picture's own colours

  // The cells last handed over, cellsSize of them, and a flag for each row of them changed
  // since the last update.
  std::vector<ScreenCell> cells;
  ScreenSize cellsSize = kPageSize;
  std::vector<uint8_t> changed;
  bool haveCells = false;
  int cursorX = 1, cursorY = 1;
  CursorShape shape = CursorShape::Thin;
  int cols = kScreenCols, rows = kScreenRows;
  bool tooSmall = false;
  bool resized = false;  // the window's size changed since the program last heard of it
  // What is drawn instead of the cells: the request to enlarge the window, or the part of
  // the cells that fits a window that shrank.
  std::vector<ScreenCell> substitute;
  MouseReporting mouse;

  KeyDecoder decoder;
  Clock::time_point lastTick = Clock::now();

  State(int input, int output, std::string name)
      : inFd(input), outFd(output), term(std::move(name)), inputIsTerminal(isatty(input) == 1) {}

  ColourMode Mode() const {
    return {CodesFor(caps->Colours, TakesDirectColour(*caps), vgaPalette), brightBackgrounds,
            palette};
  }
  void Start();
  void EnterFullScreen();
  void HandBack();
  void Release();
  void CheckSize();
  void Repaint();
  void Draw();
  void Pump(int timeoutMs);
  void TickClock();
  void DropKeysWhileTooSmall();
  bool TakeResized();
};

void Terminal::State::Start() {
  if (started) return;
  if (closed) throw TerminalClosed();
  const char* name = term.empty() ? std::getenv("TERM") : term.c_str();
  if (name != nullptr && *name != '\0') caps = ReadTerminfo(name, outFd);
  // A full-screen editor needs to place the cursor.
  if (!caps || caps->CursorAddress.empty()) {
    caps.reset();
    throw TerminalUnavailable(std::string("cannot use the terminal type \"") + (name ? name : "") +
                              "\"");
  }
  writer.emplace(*caps, Mode());
  haveModes = tcgetattr(outFd, &savedModes) == 0;
  InstallTerminalSignals();
  ArmTerminalRestore(outFd,
                     writer->RestoreBytes() + std::string(MouseReporting::HandingBack()) +
                         std::string(kBracketedPasteOff) + caps->LeaveFullScreen,
                     haveModes ? &savedModes : nullptr);
  started = true;
  EnterFullScreen();
  CheckSize();
  resized = false;  // the first size is no change
}

void Terminal::State::EnterFullScreen() {
  if (haveModes) {
    const termios raw = RawModes(savedModes);
    tcsetattr(outFd, TCSANOW, &raw);
  }
  WriteAll(outFd,
           caps->EnterFullScreen + std::string(mouse.Taking()) + std::string(kBracketedPasteOn));
  writer->Forget();
}

// Leaves full-screen mode with the terminal's own modes, colours and cursor.
void Terminal::State::HandBack() {
  if (!started || suspended || closed) return;
  WriteAll(outFd, writer->Finish() + std::string(MouseReporting::HandingBack()) +
                      std::string(kBracketedPasteOff) + caps->LeaveFullScreen);
  if (haveModes) tcsetattr(outFd, TCSANOW, &savedModes);
}

void Terminal::State::Release() {
  DisarmTerminalRestore();
  closed = true;
}

// When the size cannot be read or is zero, the former one stays, at first 80 x 25. The decoder and
// the writer are told in either case, as Start relies on this call to give them their first size.
void Terminal::State::CheckSize() {
  winsize size{};
  if (ioctl(outFd, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0 &&
      (size.ws_col != cols || size.ws_row != rows)) {
    cols = size.ws_col;
    rows = size.ws_row;
    resized = true;
  }
  decoder.SetScreenSize({cols, rows});
  tooSmall = rows < kScreenRows || cols < kScreenCols;
  writer->SetWindowSize(cols, rows);
}

void Terminal::State::Repaint() {
  writer->Forget();
  Draw();
}

void Terminal::State::Draw() {
  if (!haveCells || suspended) return;
  Frame frame{cells.data(), cellsSize.Cols, cellsSize.Rows, cursorX,
              cursorY,      shape,          changed.data()};
  if (tooSmall) {
    substitute.assign(static_cast<size_t>(cols * rows), ScreenCell{});
    const int length = std::min(cols, static_cast<int>(sizeof kEnlargeRequest) - 1);
    for (int x = 0; x < length; ++x) substitute[x].Char = static_cast<uint8_t>(kEnlargeRequest[x]);
    frame = {substitute.data(), cols, rows, 1, 1, CursorShape::Hidden, nullptr};
  } else if (cellsSize.Cols > cols || cellsSize.Rows > rows) {
    // Until the program lays its screen out for the smaller window, its top-left shows.
    const int width = std::min(cellsSize.Cols, cols), height = std::min(cellsSize.Rows, rows);
    substitute.resize(static_cast<size_t>(width * height));
    for (int y = 0; y < height; ++y)
      std::copy_n(cells.begin() + y * cellsSize.Cols, width, substitute.begin() + y * width);
    const bool cursorFits = cursorX <= width && cursorY <= height;
    frame = {substitute.data(),
             width,
             height,
             std::min(cursorX, width),
             std::min(cursorY, height),
             cursorFits ? shape : CursorShape::Hidden,
             nullptr};
  }
  WriteAll(outFd, writer->Update(frame));
  std::fill(changed.begin(), changed.end(), 0);
}

// Waits up to `timeoutMs` (-1: without limit) for bytes or a resize, but never past the
// moment the decoder's waiting bytes resolve; decodes what arrives. A signal asking the
// program to end ends the input as a closed terminal does.
void Terminal::State::Pump(int timeoutMs) {
  int wait = timeoutMs;
  const int resolve = decoder.MsUntilResolved();
  if (resolve >= 0 && (wait < 0 || resolve < wait)) wait = resolve;
  pollfd fds[2] = {{inFd, POLLIN, 0}, {SignalWakeFd(), POLLIN, 0}};
  const int ready = poll(fds, fds[1].fd >= 0 ? 2 : 1, wait);
  if (TakeResize() && !suspended) {
    CheckSize();
    Repaint();
  }
  if (EndingSignal() != 0) throw TerminalClosed();
  if (ready > 0 && fds[0].revents != 0) {
    char bytes[256];
    ssize_t got = read(inFd, bytes, sizeof bytes);
    if (got > 0) {
      decoder.Feed(std::string_view(bytes, static_cast<size_t>(got)));
      lastTick = Clock::now();
    } else if (got == 0 || (errno != EINTR && errno != EAGAIN)) {
      // A terminal in raw mode reads nothing only once it hung up; its SIGHUP may come
      // later, or (the process group orphaned) along with a SIGCONT that resumes a process
      // a sanitizer's leak check at exit was stopping, which then spun for good.
      if (inputIsTerminal) NoteHangUp();
      throw TerminalClosed();
    }
  }
  TickClock();
}

void Terminal::State::TickClock() {
  const auto now = Clock::now();
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now - lastTick).count();
  if (ms <= 0) return;
  decoder.Tick(static_cast<int>(std::min<long long>(ms, 1000)));
  // Advances by the whole milliseconds counted, not to now, so fractions add up: calls at 0.6 and
  // 1.2 ms give no tick, then one of 1 ms with 0.2 carried over. After a 5 s gap the decoder hears
  // 1000 ms, but the full 5000 are used up.
  lastTick += std::chrono::milliseconds(ms);
}

void Terminal::State::DropKeysWhileTooSmall() {
  while (tooSmall && decoder.HasKey()) decoder.Next();
}

// A change of size is told once the window is large enough to edit in.
bool Terminal::State::TakeResized() {
  // The flag survives while the window is too small, so shrinking from 100 x 30 to 60 x 20 and
  // growing back is told once, at the end.
  if (!resized || tooSmall) return false;
  resized = false;
  return true;
}

Terminal::Terminal() : Terminal(STDIN_FILENO, STDOUT_FILENO, "") {}

Terminal::Terminal(int inFd, int outFd, std::string term)
    : state_(std::make_unique<State>(inFd, outFd, std::move(term))) {}

Terminal::~Terminal() {
  if (!state_->started || state_->closed) return;
  state_->HandBack();
  state_->Release();
}

void Terminal::UseVgaPalette(bool on) {
  State& t = *state_;
  t.vgaPalette = on;
  // Before the start there is no writer, and Start picks the setting up through Mode. Afterwards
  // nothing is redrawn here; the new colours appear with the next Draw.
  if (t.writer) t.writer->SetMode(t.Mode());
}

void Terminal::Show(const ScreenCell* cells, ScreenSize size, int cursorX, int cursorY,
                    CursorShape shape, const uint8_t* changed) {
  State& t = *state_;
  if (t.closed) return;
  t.Start();
  if (!t.haveCells || size != t.cellsSize || changed == nullptr) {
    t.cells.assign(cells, cells + size.Cols * size.Rows);
    t.changed.assign(static_cast<size_t>(size.Rows), 1);
  } else {
    for (int y = 0; y < size.Rows; ++y) {
      if (changed[y] == 0) continue;
      std::copy_n(cells + y * size.Cols, size.Cols, t.cells.begin() + y * size.Cols);
      t.changed[y] = 1;
    }
  }
  t.cellsSize = size;
  t.haveCells = true;
  t.cursorX = cursorX;
  t.cursorY = cursorY;
  t.shape = shape;
  t.Draw();
}

ScreenSize Terminal::Size() {
  State& t = *state_;
  if (t.closed) return kPageSize;
  t.Start();
  return {t.cols, t.rows};
}

void Terminal::SetBrightBackgrounds(bool on) {
  State& t = *state_;
  t.brightBackgrounds = on;
  if (t.writer) t.writer->SetMode(t.Mode());
}

void Terminal::SetPalette(const std::optional<std::array<uint32_t, 16>>& palette) {
  State& t = *state_;
  t.palette = palette;
  if (t.writer) t.writer->SetMode(t.Mode());
}

bool Terminal::ShowsPalette() {
  State& t = *state_;
  if (!t.closed) t.Start();
  return t.caps && ShowsOwnPalette(t.Mode().Codes);
}

bool Terminal::ShowsBrightBackgrounds() {
  State& t = *state_;
  if (!t.closed) t.Start();
  return t.caps && ShowsSixteenBackgrounds(t.Mode().Codes);
}

void Terminal::Suspend() {
  State& t = *state_;
  // Must come before suspended is set, since HandBack does nothing once it is.
  t.HandBack();
  if (t.started && !t.closed) t.suspended = true;
}

void Terminal::Resume() {
  State& t = *state_;
  if (!t.suspended) return;
  // Cleared first, because Draw, reached through Repaint, returns at once while suspended.
  t.suspended = false;
  t.EnterFullScreen();
  t.CheckSize();
  t.Repaint();
}

void Terminal::Close(const ScreenCell* cells, int rows) {
  State& t = *state_;
  if (t.closed) return;
  t.HandBack();
  t.suspended = false;
  const bool started = t.started;
  t.Release();
  // Written after full-screen mode is left, so the text lands on the ordinary screen. A session
  // that never started prints nothing, and Mode could not be asked without caps.
  if (started) WriteAll(t.outFd, ColourText(cells, std::clamp(rows, 0, kScreenRows), t.Mode()));
}

KeyCode Terminal::ReadKey() {
  State& t = *state_;
  t.Start();
  for (;;) {
    // The clock goes first so that bytes whose time has run out can become a key before HasKey is
    // asked. A resize is returned ahead of keys already waiting.
    t.TickClock();
    t.DropKeysWhileTooSmall();
    if (t.TakeResized()) return key::Resize;
    if (t.decoder.HasKey()) return t.decoder.Next();
    t.Pump(-1);
  }
}

bool Terminal::KeyPressed() {
  State& t = *state_;
  t.Start();
  t.Pump(0);
  t.DropKeysWhileTooSmall();
  // A resize counts as a key here because ReadKey would return key::Resize at once.
  return (t.resized && !t.tooSmall) || t.decoder.HasKey();
}

bool Terminal::WaitForKey(int milliseconds) {
  State& t = *state_;
  t.Start();
  const auto deadline = Clock::now() + std::chrono::milliseconds(milliseconds);
  for (;;) {
    t.DropKeysWhileTooSmall();
    // A new window size ends the wait as a key does, as KeyPressed counts it.
    if ((t.resized && !t.tooSmall) || t.decoder.HasKey()) return true;
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) return false;
    t.Pump(static_cast<int>(left.count()));
  }
}

void Terminal::Sleep(int milliseconds) {
  State& t = *state_;
  t.Start();
  const auto deadline = Clock::now() + std::chrono::milliseconds(milliseconds);
  for (;;) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) break;
    // Pumping instead of plain sleeping keeps the screen following resizes and stores typed keys
    // for a later ReadKey; a closed terminal ends the sleep with TerminalClosed.
    t.Pump(static_cast<int>(left.count()));
  }
  t.DropKeysWhileTooSmall();
}

void Terminal::AllowMouse(bool allowed) { state_->mouse.Allow(allowed); }

MouseEvent Terminal::TakeMouse() { return state_->decoder.LastMouse(); }

std::string Terminal::TakePaste() { return state_->decoder.TakePaste(); }

}  // namespace vantorel
