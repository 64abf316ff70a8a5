#include "editor/color_picker.h"

#include "console/input_mask.h"
#include "console/pipe_writer.h"
#include "console/prompts.h"
#include "console/strings.h"
#include "editor/window_layout.h"

namespace vantorel {

namespace {

constexpr int kNoChoice = 255;

// The number typed, or kNoChoice for an empty answer.
int AskNumber(Console& con, std::string_view mask) {
  const int32_t n = StrToInt(InputMask(con, mask, ""));
  return n < 0 ? kNoChoice : n;
}

// The numbers 0..count-1, each in its own colour on black, black's on light grey.
std::string ColourNumbers(int count) {
  std::string row = "|23|000|16";
  for (int n = 1; n < count; ++n) row += " |" + TwoDigits(n) + IntToStr(n);
  return row;
}

}  // namespace

uint8_t ColorPicker(Session& s, uint8_t attr, bool ice) {
  Console& con = s.console;
  const PageLayout layout(s);
  WritePipe(con, "|16");
  con.ClrScr();
  WritePipeLn(con, "          |15ForeGround Colors\r\n");
  WritePipeLn(con, ColourNumbers(16) + "\r\n");
  WritePipeLn(con, "          |15BackGround Colors\r\n");
  WritePipeLn(con, std::string(ice ? 0 : 11, ' ') + ColourNumbers(Backgrounds(ice)) + "\r\n");

  WritePipe(con, "|15Please Select a ForeGround Color |11[|03" + IntToStr(Foreground(attr)) +
                     "|11] |08: |07");
  ShowCursor(con);
  const int foreground = AskNumber(con, "00");
  // The upper half of the attribute: a blinking one shows 8..15 here.
  WritePipe(con, "\r\n|15Please Select a BackGround Color |11[|03" +
                     IntToStr(BackgroundAndBlink(attr)) + "|11] |08: |07");
  const int background = AskNumber(con, ice ? "00" : "0");
  HideCursor(con);

  // Numbers past the colours pass the input but change nothing; choosing a background
  // clears blink.
  if (foreground <= 15) attr = WithForeground(attr, foreground);
  if (background < Backgrounds(ice)) attr = OnBackground(attr, background, ice);

  con.ClrScr();
  s.state.DrawnTop = 0;
  return attr;
}

}  // namespace vantorel
