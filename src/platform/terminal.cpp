#include "platform/terminal.h"

#define NCURSES_NOMACROS
#include <langinfo.h>
#include <ncursesw/curses.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

#include "platform/cp437.h"
#include "platform/key_codes.h"
#include "platform/key_decoder.h"
#include "platform/mouse_reporting.h"
#include "platform/pc_colours.h"
#include "platform/terminal_colours.h"
#include "platform/terminal_signals.h"

namespace vantorel {

namespace {

using Clock = std::chrono::steady_clock;

constexpr char kEnlargeRequest[] = "Please enlarge the window to at least 80 x 25";
// DECSCUSR styles for the visible cursor shapes: blinking underline and blinking block,
// as the PC text mode shows them.
constexpr int kThinStyle = 3, kTallStyle = 1;

std::string Capability(const char* name) {
  char* value = tigetstr(name);
  if (value == nullptr || value == reinterpret_cast<char*>(-1)) return "";
  return value;
}

void WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    bytes.remove_prefix(static_cast<size_t>(n));
  }
}

// The glyphs go out as UTF-8 whatever the locale says; a C locale would make ncurses
// show them as "?".
void UseUtf8Output() {
  const char* codeset = nl_langinfo(CODESET);
  if (codeset != nullptr && std::strcmp(codeset, "UTF-8") == 0) return;
  std::setlocale(LC_CTYPE, "C.UTF-8");
}

}  // namespace

struct Terminal::State {
  int inFd;
  int outFd;
  std::string term;
  bool started = false, suspended = false, closed = false;

  std::FILE* out = nullptr;
  std::FILE* in = nullptr;
  SCREEN* screen = nullptr;
  termios savedModes{};
  bool haveModes = false;
  bool colours = false;
  // Sixteen backgrounds need a colour pair for each of 16 x 16 colours.
  ColourMode mode{.SixteenColours = true, .SixteenBackgrounds = false};
  std::string setStyle, resetStyle;  // terminfo Ss / Se

  // The cells last handed over (cellsSize of them) and those last put into ncurses' screen.
  std::vector<ScreenCell> cells, shown;
  ScreenSize cellsSize = kPageSize;
  bool haveCells = false, shownValid = false;
  bool resized = false;  // the window's size changed since the program last heard of it
  int cursorX = 1, cursorY = 1;
  CursorShape shape = CursorShape::Thin;
  int visibility = -1;  // as last given to curs_set
  int styleSent = -1;   // DECSCUSR style last sent
  bool tooSmall = false;

  KeyDecoder decoder;
  MouseReporting mouse;
  Clock::time_point lastTick = Clock::now();

  State(int input, int output, std::string name)
      : inFd(input), outFd(output), term(std::move(name)) {}

  void Start();
  void InitColours();
  void HandBack();
  void Release();
  void CheckSize();
  void Repaint();
  void Draw();
  void DrawCells();
  void SetVisibility(int wanted);
  void SendStyle();
  void Pump(int timeoutMs);
  void TickClock();
  void DropKeysWhileTooSmall();
  bool TakeResized();
};

void Terminal::State::Start() {
  if (started) return;
  if (closed) throw TerminalClosed();
  UseUtf8Output();
  haveModes = tcgetattr(outFd, &savedModes) == 0;
  InstallTerminalSignals();
  out = fdopen(dup(outFd), "w");
  in = fdopen(dup(inFd), "r");
  if (out != nullptr && in != nullptr) {
    screen = newterm(term.empty() ? nullptr : term.c_str(), out, in);
  }
  // A full-screen editor needs to place the cursor.
  if (screen != nullptr && Capability("cup").empty()) {
    endwin();
    delscreen(screen);
    screen = nullptr;
  }
  if (screen == nullptr) {
    if (out != nullptr) std::fclose(out);
    if (in != nullptr) std::fclose(in);
    out = in = nullptr;
    const char* name = term.empty() ? std::getenv("TERM") : term.c_str();
    throw TerminalUnavailable(std::string("cannot use the terminal type \"") + (name ? name : "") +
                              "\"");
  }
  started = true;
  raw();
  noecho();
  nonl();
  keypad(stdscr, FALSE);  // the key decoder reads the bytes itself
  intrflush(stdscr, FALSE);
  typeahead(-1);        // never cut an update short for waiting input
  idlok(stdscr, TRUE);  // lets ncurses scroll the view instead of repainting it
  InitColours();
  setStyle = Capability("Ss");
  resetStyle = Capability("Se");
  if (resetStyle.empty() && !setStyle.empty()) resetStyle = tiparm(setStyle.c_str(), 0);
  ArmTerminalRestore(outFd,
                     Capability("sgr0") + Capability("cnorm") + resetStyle + Capability("rmcup") +
                         std::string(MouseReporting::HandingBack()),
                     haveModes ? &savedModes : nullptr);
  WriteAll(outFd, mouse.Taking());
  CheckSize();
}

void Terminal::State::InitColours() {
  if (!has_colors()) return;
  start_color();
  // Pair 0, the state ncurses returns to after every update, is then the terminal's own
  // colours, which it reaches with a plain attribute reset.
  use_default_colors();
  colours = true;
  mode.SixteenColours = COLORS >= 16 && COLOR_PAIRS > 128;
  mode.SixteenBackgrounds = COLORS >= 16 && COLOR_PAIRS > 256;
  const int foregrounds = mode.SixteenColours ? 16 : 8;
  const int backgrounds = mode.SixteenBackgrounds ? 16 : 8;
  for (int bg = 0; bg < backgrounds; ++bg) {
    for (int fg = 0; fg < foregrounds; ++fg) {
      int pair = 1 + bg * foregrounds + fg;
      if (pair < COLOR_PAIRS) {
        init_pair(static_cast<short>(pair), static_cast<short>(AnsiColourOf(fg)),
                  static_cast<short>(AnsiColourOf(bg)));
      }
    }
  }
}

// Leaves full-screen mode with the terminal's own modes, colours and cursor.
void Terminal::State::HandBack() {
  if (!started || suspended || closed) return;
  WriteAll(outFd, MouseReporting::HandingBack());
  if (styleSent >= 0) WriteAll(outFd, resetStyle);
  styleSent = -1;
  curs_set(1);
  visibility = -1;
  endwin();
}

void Terminal::State::Release() {
  DisarmTerminalRestore();
  if (screen != nullptr) delscreen(screen);
  screen = nullptr;
  if (out != nullptr) std::fclose(out);
  if (in != nullptr) std::fclose(in);
  out = in = nullptr;
  closed = true;
}

void Terminal::State::CheckSize() {
  const int rows = LINES, cols = COLS;
  winsize size{};
  if (ioctl(outFd, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0 &&
      (size.ws_row != LINES || size.ws_col != COLS)) {
    resize_term(size.ws_row, size.ws_col);
  }
  tooSmall = LINES < kScreenRows || COLS < kScreenCols;
  if (LINES != rows || COLS != cols) resized = true;
  decoder.SetScreenSize({COLS, LINES});
}

void Terminal::State::Repaint() {
  clearok(curscr, TRUE);
  werase(stdscr);
  shownValid = false;
  Draw();
}

void Terminal::State::Draw() {
  if (!haveCells || suspended) return;
  if (tooSmall) {
    werase(stdscr);
    mvwaddnstr(stdscr, 0, 0, kEnlargeRequest, COLS);
    shownValid = false;
    SetVisibility(0);
    wnoutrefresh(stdscr);
    doupdate();
    return;
  }
  DrawCells();
  const bool hidden = shape == CursorShape::Hidden;
  // Without a cursor-style sequence the tall cursor is curses' "very visible" one.
  SetVisibility(hidden ? 0 : (shape == CursorShape::Tall && setStyle.empty() ? 2 : 1));
  wmove(stdscr, cursorY - 1, cursorX - 1);
  wnoutrefresh(stdscr);
  doupdate();
  if (!hidden) SendStyle();
}

// Puts the cells that changed since the last update into ncurses' screen, a run at a time;
// ncurses then sends only what differs from what the terminal shows.
// Cells past the window's edge are not shown.
void Terminal::State::DrawCells() {
  const int stride = cellsSize.Cols;
  const int cols = std::min(stride, COLS), rows = std::min(cellsSize.Rows, LINES);
  std::vector<cchar_t> run(static_cast<size_t>(cols));
  for (int y = 0; y < rows; ++y) {
    const auto rowStart = cells.begin() + y * stride;
    if (shownValid && std::equal(rowStart, rowStart + cols, shown.begin() + y * stride)) {
      continue;
    }
    int x = 0;
    while (x < cols) {
      auto changed = [&](int col) {
        const auto i = static_cast<size_t>(y * stride + col);
        return !shownValid || !(cells[i] == shown[i]);
      };
      if (!changed(x)) {
        ++x;
        continue;
      }
      const int start = x;
      for (; x < cols && changed(x); ++x) {
        const ScreenCell& cell = cells[static_cast<size_t>(y * stride + x)];
        const TerminalLook look = LookOf(cell.Attr, mode);
        const int fg = look.Foreground, bg = look.Background;
        attr_t attrs = look.Blink ? A_BLINK : A_NORMAL;
        int pair = 0;
        if (!colours) {
          if (IsBright(fg)) attrs |= A_BOLD;
          if (bg != 0) attrs |= A_REVERSE;
        } else if (mode.SixteenColours) {
          pair = 1 + bg * 16 + fg;
        } else {
          pair = std::min(1 + bg * 8 + BaseColour(fg), COLOR_PAIRS - 1);
          if (IsBright(fg)) attrs |= A_BOLD;
        }
        const wchar_t glyph[2] = {static_cast<wchar_t>(Cp437Glyph(cell.Char)), 0};
        setcchar(&run[static_cast<size_t>(x - start)], glyph, attrs, static_cast<short>(pair),
                 nullptr);
      }
      mvwadd_wchnstr(stdscr, y, start, run.data(), x - start);
    }
  }
  shown = cells;
  shownValid = true;
}

void Terminal::State::SetVisibility(int wanted) {
  if (wanted == visibility) return;
  curs_set(wanted);
  visibility = wanted;
}

void Terminal::State::SendStyle() {
  if (setStyle.empty()) return;
  const int style = shape == CursorShape::Tall ? kTallStyle : kThinStyle;
  if (style == styleSent) return;
  WriteAll(outFd, tiparm(setStyle.c_str(), style));
  styleSent = style;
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
  lastTick += std::chrono::milliseconds(ms);
}

void Terminal::State::DropKeysWhileTooSmall() {
  while (tooSmall && decoder.HasKey()) decoder.Next();
}

// A size the program can lay its screen out for is news once, however many changes led to it.
bool Terminal::State::TakeResized() {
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

void Terminal::Show(const ScreenCell* cells, ScreenSize size, int cursorX, int cursorY,
                    CursorShape shape) {
  State& t = *state_;
  if (t.closed) return;
  t.Start();
  if (!(size == t.cellsSize)) {
    // What the old cells covered and the new ones do not goes blank.
    werase(stdscr);
    t.shownValid = false;
    t.cellsSize = size;
  }
  t.cells.assign(cells, cells + size.Cols * size.Rows);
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
  return {COLS, LINES};
}

void Terminal::SetBrightBackgrounds(bool on) {
  State& t = *state_;
  if (t.mode.BrightBackgrounds == on) return;
  t.mode.BrightBackgrounds = on;
  t.shownValid = false;  // every cell with bit 7 changes its look
}

bool Terminal::ShowsBrightBackgrounds() {
  State& t = *state_;
  if (!t.closed) t.Start();
  return t.mode.SixteenBackgrounds;
}

void Terminal::Suspend() {
  State& t = *state_;
  t.HandBack();
  if (t.started && !t.closed) t.suspended = true;
}

void Terminal::Resume() {
  State& t = *state_;
  if (!t.suspended) return;
  t.suspended = false;
  WriteAll(t.outFd, t.mouse.Taking());
  t.CheckSize();
  t.Repaint();
}

void Terminal::Close(const ScreenCell* cells, int rows) {
  State& t = *state_;
  if (t.closed) return;
  t.HandBack();
  t.suspended = false;
  const ColourMode mode = t.mode;
  t.Release();
  WriteAll(t.outFd, ColourText(cells, std::clamp(rows, 0, kScreenRows), mode));
}

KeyCode Terminal::ReadKey() {
  State& t = *state_;
  t.Start();
  for (;;) {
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
  return (t.resized && !t.tooSmall) || t.decoder.HasKey();
}

void Terminal::Sleep(int milliseconds) {
  State& t = *state_;
  t.Start();
  const auto deadline = Clock::now() + std::chrono::milliseconds(milliseconds);
  for (;;) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) break;
    t.Pump(static_cast<int>(left.count()));
  }
  t.DropKeysWhileTooSmall();
}

void Terminal::AllowMouse(bool allowed) { state_->mouse.Allow(allowed); }

MouseEvent Terminal::TakeMouse() { return state_->decoder.LastMouse(); }

}  // namespace vantorel
