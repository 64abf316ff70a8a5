#include "config/config_menu.h"

#include <array>
#include <optional>
#include <string>

#include "codecs/formats.h"
#include "config/config_file.h"
#include "console/field_editor.h"
#include "console/pipe_writer.h"
#include "console/prompts.h"
#include "console/read_choice.h"
#include "console/version.h"
#include "editor/changes.h"
#include "editor/color_picker.h"
#include "editor/window_layout.h"
#include "pc/key_codes.h"
#include "text/strings.h"

namespace vantorel {

namespace {

// A label takes 27 columns, "[1] " (4), the padded name (21) and ": " (2), so values start at 28.
// The first item is on row 4, which puts item 7 on row 10.
constexpr int kValueColumn = 28;
constexpr int kFormatRow = 4, kMciRow = 10;
constexpr int kMciNameWidth = 50;

// Items 3..6: settings shown as Yes or No and flipped by their key.
struct ToggleItem {
  const char* Label;
  int Config::*Setting;
};
constexpr std::array<ToggleItem, 4> kToggles = {{
    {"|08[|103|02] |15Clear Screen Default |08: |07", &Config::ClrscrOption},
    {"|08[|104|02] |15Ask to Save Changes  |08: |07", &Config::AskSaveChange},
    {"|08[|105|02] |15Show File Name       |08: |07", &Config::ShowFileName},
    {"|08[|106|02] |15Back Space Wrapping  |08: |07", &Config::BackSpaceWrap},
}};

void DrawPage(Session& s) {
  Console& con = s.console;
  const Config& c = s.config;
  con.GotoXY(1, 1);
  WritePipeLn(con, ColouredTitle() +
                       " |15- |11C|03onfiguration "
                       "|11M|03enu|15");
  WritePipe(con, "\r\n\r\n|08[|101|02] |15Default Save Type    |08: |07");
  if (const std::optional<FileFormat> format = FormatOfStored(c.DefaultSaveType))
    con.Write(PadRight(InfoOf(*format).Name, kLongestFormatName));
  con.ClrEol();  // wipes out the format prompt
  con.WriteLn();
  WritePipe(con, "|08[|102|02] |15Default Attribute    |08: |07");
  const auto attr = static_cast<uint8_t>(c.DefaultAttr);  // 0..127
  con.Write("(" + IntToStr(attr) + ")  " + IntToStr(Foreground(attr)) + " Fore  " +
            IntToStr(Background(attr)) + " Back    ");
  con.WriteLn();
  for (const ToggleItem& item : kToggles) {
    WritePipe(con, item.Label);
    con.Write(c.*item.Setting != 0 ? "Yes" : "No ");
    con.WriteLn();
  }
  WritePipe(con, "|08[|107|02] |15Default MCI Listing  |08: |07");
  con.Write(ShownPath(c.DefaultMCIFile, static_cast<size_t>(con.Cols() - con.WhereX())));
  con.ClrEol();
  WritePipe(con, "\r\n|08[|108|02] |15Restore the character sets");
  WritePipe(con, "\r\n\r\n|08[|12Q|04] |15Quit Back to Vantorel\r\n |08: |07");
}

void ChooseSaveType(Session& s) {
  Console& con = s.console;
  con.GotoXY(kValueColumn, kFormatRow);
  // Six formats and the Esc key fill the row to its last column.
  WritePipe(con, FormatChoices("|08/") + " |14[|11ESC|14]");
  std::string keys;
  for (const FormatInfo& info : kFormats) keys += info.Letter;
  const uint8_t ch = ReadChoice(con, keys + static_cast<char>(chr::Esc));
  if (ch != chr::Esc)
    s.config.DefaultSaveType = InfoOf(*FormatOfLetter(static_cast<char>(ch))).Stored;
}

void EditMciName(Session& s) {
  Console& con = s.console;
  con.GotoXY(kValueColumn, kMciRow);
  WritePipe(con, "|15");
  std::string name = TrimSpaces(EditField(con, kMciNameWidth, s.config.DefaultMCIFile, "PU"));
  // On Esc EditField gives back the whole old text, even one longer than the field, so the width
  // is enforced here again.
  if (name.size() > static_cast<size_t>(kMciNameWidth)) name.resize(kMciNameWidth);
  s.config.DefaultMCIFile = name;
}

// The F-keys' sets as built in, once the user agrees.
void RestoreCharSets(Session& s) {
  Console& con = s.console;
  ClearPromptLine(con);
  if (AskYesNo(con, "|14Restore the built-in character sets? |07: |15", 'N'))
    s.config.CharSets = kBuiltInCharSets;
  ClearPromptLine(con);
}

}  // namespace

void ConfigMenu(Session& s) {
  Console& con = s.console;
  const PageLayout layout(s);
  WritePipe(con, "|16");
  con.ClrScr();
  uint8_t key = 0;
  while (key != 'Q') {
    DrawPage(s);
    ShowCursor(con);
    key = ReadChoice(con, "12345678Q");
    switch (key) {
      case '1': ChooseSaveType(s); break;
      case '2':
        // A setting for every image: eight backgrounds.
        s.config.DefaultAttr = ColorPicker(s, static_cast<uint8_t>(s.config.DefaultAttr), false);
        break;
      case '7': EditMciName(s); break;
      case '8': RestoreCharSets(s); break;
      case 'Q': break;
      default: {  // 3..6
        int& setting = s.config.*kToggles[key - '3'].Setting;
        setting = setting != 0 ? 0 : 1;
        break;
      }
    }
    HideCursor(con);
  }
  SaveConfig(s);
  con.ClrScr();
  ViewPaintedOver(s);
}

}  // namespace vantorel
