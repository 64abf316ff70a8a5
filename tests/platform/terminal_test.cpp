#include "platform/terminal.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "pc/key_codes.h"
#include "platform/pseudo_terminal.h"
#include "platform/terminal_signals.h"
#include "support/emulator.h"

namespace vantorel {
namespace {

// A Terminal on a pseudo-terminal, TERM=xterm-256color without COLORTERM; the locale is
// put back afterwards.
class TerminalOnPty : public ::testing::Test {
 protected:
  TerminalOnPty() : locale_(std::setlocale(LC_CTYPE, nullptr)) { unsetenv("COLORTERM"); }
  ~TerminalOnPty() override {
    terminal.reset();
    std::setlocale(LC_CTYPE, locale_.c_str());
  }

  void Show(CursorShape shape = CursorShape::Thin) {
    terminal->Show(cells.data(), kPageSize, 5, 3, shape, nullptr);
  }

  std::string locale_;
  PseudoTerminal pty;
  std::unique_ptr<Terminal> terminal =
      std::make_unique<Terminal>(pty.ProgramFd(), pty.ProgramFd(), "xterm-256color");
  std::array<ScreenCell, kScreenCells> cells{};
};

TEST_F(TerminalOnPty, NothingIsSentBeforeFirstUse) { EXPECT_EQ(pty.ReadOutput(20), ""); }

TEST_F(TerminalOnPty, GlyphsGoOutAsUnicodeInTheirColours) {
  cells[0] = {0xB0, 0x1C};  // light red on blue
  cells[1] = {0x01, 0x1C};
  cells[2] = {0xC4, 0x8E};  // blinking yellow on black
  cells[3] = {0x00, 0x07};
  Show();
  const std::string out = pty.ReadOutput();
  EXPECT_NE(out.find("\x1b[?1049h"), std::string::npos) << "alternate screen";
  // The VGA colours' nearest entries of the 256-colour palette.
  EXPECT_NE(out.find("\x1b[38;5;203;48;5;19m\xe2\x96\x91\xe2\x98\xba"), std::string::npos);
  EXPECT_NE(out.find("\x1b[5;38;5;227;48;5;16m\xe2\x94\x80"), std::string::npos) << "blink";
  EXPECT_EQ(out.find("\x1b(0"), std::string::npos) << "no line-drawing character set";
  EXPECT_EQ(out.find("\x1b[?1034h"), std::string::npos) << "no 8-bit meta mode";
  EXPECT_NE(out.find("\x1b[3 q"), std::string::npos) << "thin cursor style";

  // Only what changed goes out the next time.
  cells[kScreenCols * 10 + 40] = {'X', 0x0A};
  Show();
  const std::string change = pty.ReadOutput();
  EXPECT_NE(change.find("X"), std::string::npos);
  EXPECT_LT(change.size(), 64u) << ::testing::PrintToString(change);
  Show();
  EXPECT_EQ(pty.ReadOutput(), "");
}

// With iCE colours bit 7 shows a bright background instead of blink.
TEST_F(TerminalOnPty, IceColoursShowBit7AsABrightBackground) {
  cells[0] = {'I', 0x9C};  // light red on light blue
  Show();
  EXPECT_NE(pty.ReadOutput().find("\x1b[5;"), std::string::npos) << "blink without iCE";
  EXPECT_TRUE(terminal->ShowsBrightBackgrounds());
  terminal->SetBrightBackgrounds(true);
  Show();
  const std::string out = pty.ReadOutput();
  EXPECT_NE(out.find("\x1b[38;5;203;48;5;63mI"), std::string::npos)
      << ::testing::PrintToString(out);
  EXPECT_EQ(out.find("\x1b[5;"), std::string::npos) << "no blink";
}

TEST(TerminalWithEightColours, ShowsBrightForegroundsAsBold) {
  const std::string locale = std::setlocale(LC_CTYPE, nullptr);
  PseudoTerminal pty;
  {
    Terminal terminal(pty.ProgramFd(), pty.ProgramFd(), "xterm");
    std::array<ScreenCell, kScreenCells> cells{};
    cells[0] = {'R', 0x1C};  // light red on blue
    terminal.Show(cells.data(), kPageSize, 1, 1, CursorShape::Hidden, nullptr);
    const std::string out = pty.ReadOutput();
    EXPECT_NE(out.find("\x1b[1;31;44mR"), std::string::npos) << ::testing::PrintToString(out);
    EXPECT_EQ(out.find("91"), std::string::npos);
  }
  std::setlocale(LC_CTYPE, locale.c_str());
}

TEST(TerminalWithEightColours, ShowsIceBackgroundsDarkWithoutBlink) {
  const std::string locale = std::setlocale(LC_CTYPE, nullptr);
  PseudoTerminal pty;
  {
    Terminal terminal(pty.ProgramFd(), pty.ProgramFd(), "xterm");
    EXPECT_FALSE(terminal.ShowsBrightBackgrounds());
    terminal.SetBrightBackgrounds(true);
    std::array<ScreenCell, kScreenCells> cells{};
    cells[0] = {'R', 0x9C};  // light red on light blue
    terminal.Show(cells.data(), kPageSize, 1, 1, CursorShape::Hidden, nullptr);
    const std::string out = pty.ReadOutput();
    EXPECT_NE(out.find("\x1b[1;31;44mR"), std::string::npos) << ::testing::PrintToString(out);
    EXPECT_EQ(out.find("5;"), std::string::npos) << "no blink";
  }
  std::setlocale(LC_CTYPE, locale.c_str());
}

// Through the real Terminal, a terminal emulator shows each screen exactly.
TEST_F(TerminalOnPty, AnEmulatorShowsEveryScreenExactly) {
  testing::Emulator emulator(kScreenCols, kScreenRows);
  std::mt19937 random(11);
  for (int update = 0; update < 10; ++update) {
    for (int i = 0; i < 300; ++i)
      cells[random() % kScreenCells] = {static_cast<uint8_t>(random()),
                                        static_cast<uint8_t>(random())};
    // A screen of new colours fills the pseudo-terminal's buffer: read while it is written.
    std::thread show([&] {
      terminal->Show(cells.data(), kPageSize, 1 + update, 2, CursorShape::Thin, nullptr);
    });
    emulator.Feed(pty.ReadOutput());
    show.join();
    ASSERT_EQ(testing::FirstDifference(emulator, cells.data(), kScreenCols, kScreenRows,
                                       {ColourCodes::Indexed256}),
              "")
        << update;
    EXPECT_EQ(emulator.CursorX(), update);
  }
}

// COLORTERM=truecolor: the exact VGA colours; the Terminal palette: the terminal's own.
TEST(TerminalColourModes, TrueColourAndTheTerminalsOwnPalette) {
  PseudoTerminal pty;
  std::array<ScreenCell, kScreenCells> cells{};
  cells[0] = {'B', 0x06};  // brown
  setenv("COLORTERM", "truecolor", 1);
  {
    Terminal terminal(pty.ProgramFd(), pty.ProgramFd(), "xterm-256color");
    terminal.Show(cells.data(), kPageSize, 1, 1, CursorShape::Hidden, nullptr);
    EXPECT_NE(pty.ReadOutput().find("\x1b[38;2;170;85;0;48;2;0;0;0mB"), std::string::npos);
  }
  {
    Terminal terminal(pty.ProgramFd(), pty.ProgramFd(), "xterm-256color");
    terminal.UseVgaPalette(false);
    terminal.Show(cells.data(), kPageSize, 1, 1, CursorShape::Hidden, nullptr);
    EXPECT_NE(pty.ReadOutput().find("\x1b[33;40mB"), std::string::npos);
  }
  unsetenv("COLORTERM");
}

TEST_F(TerminalOnPty, KeysAreDecodedAndLoneEscWaits) {
  Show();
  pty.ReadOutput();
  EXPECT_FALSE(terminal->KeyPressed());
  pty.Type("\x1b[1;5Aq");
  EXPECT_EQ(terminal->ReadKey(), key::CtrlUp);
  EXPECT_TRUE(terminal->KeyPressed());
  EXPECT_EQ(terminal->ReadKey(), 0x1071);
  pty.Type("\x1b");
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(terminal->ReadKey(), key::Esc);
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(20));
  // A sleep keeps collecting what is typed.
  pty.Type("\x1bx");
  terminal->Sleep(30);
  EXPECT_TRUE(terminal->KeyPressed());
  EXPECT_EQ(terminal->ReadKey(), 0x2D00);
}

// A terminal that hangs up ends the input as a hang-up: the process dies of SIGHUP as main
// ends it, whether the signal itself came or not.
void HangUpDuringTheKeyWait() {
  PseudoTerminal pty;
  Terminal terminal(pty.ProgramFd(), pty.ProgramFd(), "xterm-256color");
  std::array<ScreenCell, kScreenCells> cells{};
  terminal.Show(cells.data(), kPageSize, 1, 1, CursorShape::Hidden, nullptr);
  pty.CloseEmulator();
  try {
    terminal.ReadKey();
  } catch (const TerminalClosed&) {
    std::fputs("input ended\n", stderr);
    DieOfEndingSignal();
  }
  _exit(1);
}

TEST(TerminalOnPtyHangUp, EndsAsAHangUp) {
  EXPECT_EXIT(HangUpDuringTheKeyWait(), ::testing::KilledBySignal(SIGHUP), "input ended");
}

// Sends `signal` twice while a terminal waits for a key, then ends as main does once the
// wait ended: "wait ended" on standard error, or exit code 1 when the wait did not end as
// the end of input or the terminal was handed back before the program did so.
void EndOnSignalDuringTheKeyWait(int signal) {
  PseudoTerminal pty;
  Terminal terminal(pty.ProgramFd(), pty.ProgramFd(), "xterm-256color");
  std::array<ScreenCell, kScreenCells> cells{};
  terminal.Show(cells.data(), kPageSize, 1, 1, CursorShape::Thin, nullptr);
  pty.ReadOutput();
  std::thread sender([signal] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    kill(getpid(), signal);
    kill(getpid(), signal);
  });
  bool ended = false;
  try {
    terminal.ReadKey();
  } catch (const TerminalClosed&) {
    ended = true;
  }
  sender.join();
  const bool handedBack = pty.ReadOutput().find("\x1b[?1049l") != std::string::npos;
  if (!ended || EndingSignal() != signal || handedBack) _exit(1);
  terminal.Close(cells.data(), 0);
  std::fputs("wait ended\n", stderr);
  DieOfEndingSignal();
  _exit(2);
}

// A hang-up, SIGINT or SIGTERM, however often it comes, only ends the key wait, and the process
// dies of it when it asks to. In a child process, where the signal stays noted for good.
TEST(TerminalSignals, ASignalAskingToEndEndsTheKeyWaitAndThenTheProcess) {
  for (int signal : {SIGHUP, SIGINT, SIGTERM})
    EXPECT_EXIT(EndOnSignalDuringTheKeyWait(signal), ::testing::KilledBySignal(signal),
                "wait ended")
        << signal;
}

TEST_F(TerminalOnPty, CloseLeavesFullScreenAndPrintsTheRows) {
  cells[0] = {'B', 0x0F};
  cells[1] = {'y', 0x0C};
  Show(CursorShape::Tall);
  pty.ReadOutput();
  terminal->Close(cells.data(), 1);
  const std::string out = pty.ReadOutput();
  const size_t normalScreen = out.find("\x1b[?1049l");
  ASSERT_NE(normalScreen, std::string::npos);
  const size_t rows = out.find("\x1b[38;5;231;48;5;16mB\x1b[38;5;203my\x1b[0m\r");
  ASSERT_NE(rows, std::string::npos) << ::testing::PrintToString(out);
  EXPECT_LT(normalScreen, rows);
  EXPECT_NE(out.find("\x1b[2 q"), std::string::npos) << "the terminal's own cursor style";
  EXPECT_LT(out.find("\x1b[?2004l"), normalScreen) << "bracketed paste off";
  Show();  // nothing more once closed
  EXPECT_EQ(pty.ReadOutput(), "");
}

TEST_F(TerminalOnPty, SuspendHandsTheTerminalBackAndResumeRepaints) {
  cells[0] = {'S', 0x0E};
  Show();
  pty.ReadOutput();
  terminal->Suspend();
  const std::string handedBack = pty.ReadOutput();
  EXPECT_NE(handedBack.find("\x1b[?1049l"), std::string::npos);
  EXPECT_NE(handedBack.find("\x1b[?2004l"), std::string::npos);  // the shell gets no brackets
  EXPECT_NE(handedBack.find("\x1b[2 q"), std::string::npos);
  terminal->Resume();
  const std::string repainted = pty.ReadOutput();
  EXPECT_NE(repainted.find("\x1b[?2004h"), std::string::npos);
  EXPECT_NE(repainted.find("\x1b[?1049h"), std::string::npos);
  EXPECT_NE(repainted.find("\x1b[38;5;227;48;5;16mS"), std::string::npos)
      << ::testing::PrintToString(repainted);
}

TEST_F(TerminalOnPty, SmallWindowAsksToBeEnlargedAndDropsKeys) {
  pty.Resize(20, 5);
  Show();
  EXPECT_NE(pty.ReadOutput().find("Please enlarge the w"), std::string::npos);
  pty.Type("a");
  EXPECT_FALSE(terminal->KeyPressed());
  pty.Resize(80, 25);
  std::raise(SIGWINCH);
  pty.Type("b");
  EXPECT_EQ(terminal->ReadKey(), key::Resize);  // the window can be laid out for again
  EXPECT_EQ(terminal->ReadKey(), 0x3062);
  cells[0] = {'Z', 0x07};
  Show();
  EXPECT_NE(pty.ReadOutput().find("Z"), std::string::npos);
}

// A larger window reports its size and shows as many cells as it is handed; each change of
// size reads once as key::Resize.
TEST_F(TerminalOnPty, ALargerWindowShowsCellsOfItsSize) {
  pty.Resize(132, 50);
  EXPECT_EQ(terminal->Size(), (ScreenSize{132, 50}));
  std::vector<ScreenCell> wide(132 * 50);
  wide[49 * 132 + 130] = {'Q', 0x07};  // column 131 of row 50
  terminal->Show(wide.data(), {132, 50}, 1, 1, CursorShape::Hidden, nullptr);
  testing::Emulator emulator(132, 50);
  emulator.Feed(pty.ReadOutput());
  EXPECT_EQ(testing::FirstDifference(emulator, wide.data(), 132, 50, {ColourCodes::Indexed256}),
            "");
  pty.Resize(100, 30);
  pty.Resize(90, 40);
  std::raise(SIGWINCH);
  pty.Type("b");
  EXPECT_EQ(terminal->ReadKey(), key::Resize);
  EXPECT_EQ(terminal->ReadKey(), 0x3062);
  EXPECT_EQ(terminal->Size(), (ScreenSize{90, 40}));
}

constexpr std::string_view kMouseOn = "\x1b[?1002h\x1b[?1006h";
constexpr std::string_view kMouseOff = "\x1b[?1006l\x1b[?1002l";

bool Has(const std::string& out, std::string_view part) {
  return out.find(part) != std::string::npos;
}

// On while the program owns the screen, off in the shell and after the end.
TEST_F(TerminalOnPty, MouseReportsAreOnOnlyWhileTheScreenIsOwned) {
  Show();
  std::string out = pty.ReadOutput();
  EXPECT_TRUE(Has(out, kMouseOn)) << ::testing::PrintToString(out);
  pty.Type("\x1b[<0;7;9Mx");
  EXPECT_EQ(terminal->ReadKey(), key::Mouse);
  EXPECT_EQ(terminal->TakeMouse(), (MouseEvent{.X = 7, .Y = 9}));
  EXPECT_EQ(terminal->ReadKey(), 0x2D78);

  terminal->Suspend();
  out = pty.ReadOutput();
  EXPECT_TRUE(Has(out, kMouseOff));
  EXPECT_FALSE(Has(out, kMouseOn));
  terminal->Resume();
  EXPECT_TRUE(Has(pty.ReadOutput(), kMouseOn));
  terminal->Close(cells.data(), 0);
  out = pty.ReadOutput();
  EXPECT_TRUE(Has(out, kMouseOff));
  EXPECT_FALSE(Has(out, kMouseOn));
}

TEST_F(TerminalOnPty, MouseReportsStayOffWhenNotAllowed) {
  terminal->AllowMouse(false);
  Show();
  terminal->Suspend();
  terminal->Resume();
  EXPECT_FALSE(Has(pty.ReadOutput(), kMouseOn));
}

}  // namespace
}  // namespace vantorel
