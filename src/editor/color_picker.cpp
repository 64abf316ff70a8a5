#include "editor/color_picker.h"

#include <array>
#include <string>

#include "console/input_mask.h"
#include "console/pipe_writer.h"
#include "console/prompts.h"
#include "editor/changes.h"
#include "editor/window_layout.h"
#include "text/strings.h"

namespace vantorel {

namespace {

constexpr int kNoChoice = 255;
// The page's rows of numbers: the foregrounds from column 1, the backgrounds below them.
constexpr int kForegroundRow = 3, kBackgroundRow = 7;

int BackgroundColumn(bool ice) { return ice ? 1 : 12; }

// The number of an answer, or kNoChoice for an empty one.
int AnswerNumber(const std::string& answer) {
  const int32_t n = StrToInt(answer);
  return n < 0 ? kNoChoice : n;
}

// The numbers 0..count-1, each in its own colour on black, black's on light grey.
std::string ColourNumbers(int count) {
  std::string row = "|23|000|16";
  for (int n = 1; n < count; ++n) row += " |" + TwoDigits(n) + IntToStr(n);
  return row;
}

int Digits(int n) { return n < 10 ? 1 : 2; }

// The number 0..count-1 whose digits stand at column x of a row of numbers from column
// `first`; -1 between them.
int NumberAt(int x, int first, int count) {
  for (int n = 0; n < count; first += Digits(n) + 1, ++n) {
    if (x >= first && x < first + Digits(n)) return n;
  }
  return -1;
}

// What a left press does: on a number it chooses it (part 0 the foreground, 1 the
// background), off both rows of numbers it closes the picker, between the numbers or off
// the window it does nothing.
struct PressOutcome {
  enum Kind { Nothing, Choose, Close } kind = Nothing;
  int part = 0, number = 0;
};

PressOutcome OutcomeOf(Console& con, const MouseEvent& mouse, bool ice) {
  const ScreenSize window = con.display().Size();
  if (mouse.X < 1 || mouse.Y < 1 || mouse.X > window.Cols || mouse.Y > window.Rows) return {};
  int part = 0, number = -1;
  if (mouse.Y == kForegroundRow) {
    number = NumberAt(mouse.X, 1, 16);
  } else if (mouse.Y == kBackgroundRow) {
    part = 1;
    number = NumberAt(mouse.X, BackgroundColumn(ice), Backgrounds(ice));
  } else {
    return {PressOutcome::Close};
  }
  if (number < 0) return {};
  return {PressOutcome::Choose, part, number};
}

struct Question {
  std::string prompt;
  std::string_view mask;
  int number = kNoChoice;
  int x = 0, y = 0;  // where its answer stands, once asked
};

}  // namespace

uint8_t ColorPicker(Session& s, uint8_t attr, bool ice) {
  Console& con = s.console;
  const PageLayout layout(s);
  WritePipe(con, "|16");
  con.ClrScr();
  WritePipeLn(con, "          |15ForeGround Colors\r\n");
  WritePipeLn(con, ColourNumbers(16) + "\r\n");
  WritePipeLn(con, "          |15BackGround Colors\r\n");
  WritePipeLn(con, std::string(static_cast<size_t>(BackgroundColumn(ice) - 1), ' ') +
                       ColourNumbers(Backgrounds(ice)) + "\r\n");

  // The upper half of the attribute: a blinking one shows 8..15 as the background.
  std::array<Question, 2> questions{{
      {"|15Please Select a ForeGround Color |11[|03" + IntToStr(Foreground(attr)) + "|11] |08: |07",
       "00"},
      {"\r\n|15Please Select a BackGround Color |11[|03" + IntToStr(BackgroundAndBlink(attr)) +
           "|11] |08: |07",
       ice ? "00" : "0"},
  }};
  const auto choosesOrCloses = [&con, ice](const MouseEvent& mouse) {
    return mouse.Is(MouseAction::Press) && OutcomeOf(con, mouse, ice).kind != PressOutcome::Nothing;
  };
  ShowCursor(con);
  bool closed = false;
  size_t asked = 0;
  while (asked < questions.size()) {
    Question& question = questions[asked];
    if (question.x == 0) {
      WritePipe(con, question.prompt);
      question.x = con.WhereX();
      question.y = con.WhereY();
    }
    const std::string answer = InputMask(con, question.mask, "", choosesOrCloses);
    if (answer != kMouseAnswer) {
      question.number = AnswerNumber(answer);
      ++asked;
      continue;
    }
    // A click answers its own row's question as typing the number would, even the
    // foreground's again while the background is asked.
    const PressOutcome press = OutcomeOf(con, con.Mouse(), ice);
    closed = press.kind == PressOutcome::Close;
    if (closed) break;
    questions[static_cast<size_t>(press.part)].number = press.number;
    if (press.part == 1) break;
    asked = 1;
    // The foreground's answer shows the number; the background is asked (afresh).
    con.GotoXY(questions[0].x, questions[0].y);
    con.ClrEol();
    con.Write(IntToStr(press.number));
    const Question& next = questions[1];
    if (next.x == 0) {
      con.WriteLn();
    } else {
      con.GotoXY(next.x, next.y);
      con.ClrEol();
    }
  }
  HideCursor(con);

  // Numbers past the colours pass the input but change nothing; choosing a background
  // clears blink. A click off the numbers leaves the attribute as it was.
  const int foreground = questions[0].number, background = questions[1].number;
  if (!closed && foreground <= 15) attr = WithForeground(attr, foreground);
  if (!closed && background < Backgrounds(ice)) attr = OnBackground(attr, background, ice);

  con.ClrScr();
  ViewPaintedOver(s);
  return attr;
}

}  // namespace vantorel
