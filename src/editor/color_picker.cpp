#include "editor/color_picker.h"

#include "console/input_mask.h"
#include "console/pipe_writer.h"
#include "console/prompts.h"
#include "console/strings.h"

namespace vantorel {

namespace {

constexpr int kNoChoice = 255;

// The number typed, or kNoChoice for an empty answer.
int AskNumber(Console& con, std::string_view mask) {
  const int32_t n = StrToInt(InputMask(con, mask, ""));
  return n < 0 ? kNoChoice : n;
}

}  // namespace

uint8_t ColorPicker(Session& s, uint8_t attr) {
  Console& con = s.console;
  WritePipe(con, "|16");
  con.ClrScr();
  WritePipeLn(con, "          |15ForeGround Colors\r\n");
  WritePipeLn(con,
              "|23|000|16 |011 |022 |033 |044 |055 |066 |077 |088 |099 |1010 |1111 |1212 "
              "|1313 |1414 |1515\r\n");
  WritePipeLn(con, "          |15BackGround Colors\r\n");
  WritePipeLn(con, "           |23|000|16 |011 |022 |033 |044 |055 |066 |077\r\n");

  WritePipe(con, "|15Please Select a ForeGround Color |11[|03" + IntToStr(Foreground(attr)) +
                     "|11] |08: |07");
  ShowCursor(con);
  const int foreground = AskNumber(con, "00");
  // The upper half of the attribute: a blinking one shows 8..15 here.
  WritePipe(con, "\r\n|15Please Select a BackGround Color |11[|03" +
                     IntToStr(BackgroundAndBlink(attr)) + "|11] |08: |07");
  const int background = AskNumber(con, "0");
  HideCursor(con);

  // 16..99 and 8..9 pass the input but change nothing; choosing a background clears blink.
  if (foreground <= 15) attr = WithForeground(attr, foreground);
  if (background <= 7) attr = MakeAttr(Foreground(attr), background);

  con.ClrScr();
  s.state.DrawnTop = 0;
  return attr;
}

}  // namespace vantorel
