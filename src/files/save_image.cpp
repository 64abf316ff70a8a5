#include "files/save_image.h"

#include <algorithm>
#include <optional>

#include "codecs/encode_image.h"
#include "console/input_mask.h"
#include "console/pipe_writer.h"
#include "console/prompts.h"
#include "console/read_choice.h"
#include "editor/changes.h"
#include "pc/key_codes.h"
#include "platform/files.h"
#include "text/strings.h"

namespace vantorel {

namespace {

constexpr size_t kShownNameWidth = 36;  // keeps the dialogue's lines on their rows
constexpr size_t kShortestShownName = 12;

// The length on screen of a text whose every "|" begins a colour code.
size_t ShownLength(std::string_view text) {
  return text.size() - 3 * static_cast<size_t>(std::count(text.begin(), text.end(), '|'));
}

// The chosen format, or nothing for ESC. Extended keys are skipped whole, so that the scan
// code of an arrow key never reads as one of the letters.
std::optional<FileFormat> AskFormat(Session& s) {
  Console& con = s.console;
  const FileFormat preset = FormatOfStored(s.config.DefaultSaveType).value_or(FileFormat::Pipe);
  ShowCursor(con);
  con.GotoXY(1, con.StatusRow());
  con.ClrEol();
  WritePipe(con, FormatChoices());
  ClearPromptLine(con);
  WritePipe(con, "|14Save Screen in what format? (|11ESC Aborts, |11Enter for ");
  con.Write(InfoOf(preset).Name);
  WritePipe(con, "|14) |07: |15");
  for (;;) {
    KeyCode key = con.ReadKeyCode();
    if (IsExtended(key)) continue;
    const char ch = UpperCase(std::string(1, static_cast<char>(CharOfKey(key))))[0];
    if (ch == chr::Enter) return preset;
    if (ch == chr::Esc) return std::nullopt;
    if (const std::optional<FileFormat> chosen = FormatOfLetter(ch)) return chosen;
  }
}

// The report's note of the cells a save altered, after a report of `reportLength`
// columns: short when the name would otherwise get less than kShortestShownName columns.
std::string AlteredNote(int cells, size_t reportLength) {
  const std::string note = " (" + IntToStr(cells) + " cells altered)";
  if (reportLength + note.size() + kShortestShownName <= kScreenCols) return note;
  return " (" + IntToStr(cells) + " altered)";
}

void Abort(Console& con) {
  ClearPromptLine(con);
  WritePipe(con, "|14Saving Process Aborted.");
}

// Whether to go on with a save that loses what `what` says, No by default.
bool MayGo(Session& s, const std::string& what) {
  Console& con = s.console;
  ClearPromptLine(con);
  const bool yes = AskYesNo(con, what + "  Save anyway? |07: |15", 'N');
  // A long question goes on into the status line.
  con.GotoXY(1, con.StatusRow());
  con.ClrEol();
  if (yes) return true;
  Abort(con);
  return false;
}

// Whether to go on with a save that alters `cells` cells, as `what` says: asks when there
// are any.
bool AlteringMayGo(Session& s, int cells, std::string_view what) {
  return cells == 0 || MayGo(s, "|15" + IntToStr(cells) + " |14" + std::string(what));
}

// For a format that asks: 24-bit colour codes or the 16 colours (Enter), nothing for Esc.
std::optional<bool> AskTrueColour(Session& s) {
  Console& con = s.console;
  ClearPromptLine(con);
  WritePipe(con, "|14Colours: |151|14)6 or |152|14)4-bit (|15Enter |14for 16) |15");
  const uint8_t ch = ReadChoice(con, "12\r\x1b");
  ClearPromptLine(con);
  if (ch == chr::Esc) return std::nullopt;
  return ch == '2';
}

}  // namespace

std::string AskNameToWrite(Session& s, const std::string& proposed, std::string_view extension) {
  Console& con = s.console;
  ClearPromptLine(con);
  WritePipe(con, "|14Enter Filename to save it as ");
  if (!proposed.empty()) {
    WritePipe(con, "(|11Enter for |15");
    con.Write(ShownName(BaseName(proposed), kShownNameWidth));
    WritePipe(con, "|14) ");
    con.WriteLn();
    con.ClrEol();  // the answer's row is the status line's: nothing of it stays
  }
  WritePipe(con, "|07: |15");
  std::string answer = TrimSpaces(InputMask(con, std::string(44, ' '), "LS"));
  if (answer == std::string(1, chr::Esc)) {
    ClearPromptLine(con);
    return "";
  }
  con.GotoXY(1, con.StatusRow());
  con.ClrEol();

  if (answer.empty()) answer = proposed;
  if (answer.empty()) {
    Abort(con);
    return "";
  }
  answer = WithDefaultExtension(JoinPath(CurrentDirectory(), answer), extension);
  if (PathExists(answer)) {
    ClearPromptLine(con);
    WritePipe(con, "|15");
    con.Write(ShownName(BaseName(answer), kShownNameWidth));
    if (!AskYesNo(con, " |14Already Exists.  |14Overwrite File? |07: |15", 'N')) {
      Abort(con);
      return "";
    }
  }
  return answer;
}

std::string ProposedSaveName(std::string_view currentName, FileFormat format) {
  if (!FormatOfName(currentName)) return std::string(currentName);
  const std::string base = BaseName(currentName);
  const std::string_view dir = currentName.substr(0, currentName.size() - base.size());
  return std::string(dir) + StripExtension(base) +
         ExtensionInCaseOf(base, InfoOf(format).Extension);
}

namespace {

// Whether the request's format can hold its rows; says why not when it cannot.
bool WidthAllows(Session& s, const EncodeRequest& request) {
  const std::string refusal = WidthRefusal(request);
  if (refusal.empty()) return true;
  ClearPromptLine(s.console);
  WritePipe(s.console, "|14" + refusal);
  return false;
}

// The bright backgrounds a format loses and the cells it cannot store: asks whether to go
// on when there are any.
bool GuardsAllow(Session& s, const EncodeRequest& rectangle, int unsaveable) {
  return AlteringMayGo(s, LostBrightBackgrounds(s.image, rectangle),
                       "cells lose their bright background in this format.") &&
         AlteringMayGo(s, unsaveable,
                       "cells cannot be stored in this format and would read back differently.");
}

// Writes the file `name` for `request` (the image's SAUCE record after it for a whole-image
// save), reports on row 24 and makes the file the current one; false when it could not be
// written.
bool WriteReported(Session& s, const std::string& name, const EncodeRequest& request, bool whole,
                   int unsaveable) {
  Console& con = s.console;
  EditorState& e = s.state;
  const FormatInfo& info = InfoOf(request.Format);
  const EncodedFile file = EncodeImage(s.image, request);
  const std::string sauce = whole ? SauceForSave(s.image, request, file.Bytes.size()) : "";
  if (!ReplaceFile(name, file.Bytes + sauce)) {
    ClearPromptLine(con);
    WritePipe(con, "|14Unable to Write to File.  Invalid Path/Filename or It's Being Used.");
    return false;
  }

  std::string report = " |14saved using " + IntToStr(request.LastRow - request.Y1 + 1) + " line<s>";
  if (request.MoveCursor && !file.CursorPlaced)
    report += "|07 -- |15Unable to Save Cursor Position";
  if (info.AsksRowWidth) report += " and a Block Size of " + IntToStr(FileWidth(request));
  if (FileWidth(request) > request.X2 - request.X1 + 1) report += ", a blank column added";
  if (unsaveable > 0) report += AlteredNote(unsaveable, ShownLength(report));
  ClearPromptLine(con);
  WritePipe(con, "|15");
  // The name gives way, so that the report stays on its row, block size included.
  con.Write(
      ShownName(BaseName(name), std::min(kShownNameWidth, kScreenCols - ShownLength(report))));
  WritePipe(con, report);
  e.FileFolder = FolderOf(name);
  // A block save leaves the current file, its unsaved changes and Ctrl-S's answers as they were.
  if (!whole) return true;
  ImageIsClean(s);
  e.CurrentFileName = name;
  e.SaveAgain = SaveAgainRecord{name, info.Stored, true, request.ClearScreen, request.MoveCursor};
  return true;
}

// The save command; a whole-image save writes the image's SAUCE record after the data.
void Save(Session& s, int x1, int y1, int x2, int y2, bool whole) {
  Console& con = s.console;
  EditorState& e = s.state;

  const int lastRow = LastFilledRow(s.image, x1, y1, x2, y2);
  if (lastRow == 0) {
    ClearPromptLine(con);
    WritePipeLn(con, "|14Nothing to Save!!!!!");
    return;
  }

  const std::optional<FileFormat> chosen = AskFormat(s);
  if (!chosen) {
    ClearPromptLine(con);
    return;
  }
  const FileFormat format = *chosen;
  con.GotoXY(1, con.StatusRow());
  con.ClrEol();
  ClearPromptLine(con);
  if (LosesPaletteOrFont(s.image, format) &&
      !MayGo(s, "|14This format keeps neither the picture's palette nor its font."))
    return;
  EncodeRequest rectangle{format, x1, y1, x2, lastRow};
  rectangle.WidthDeclared = whole && WritesSauce(s.image, format);
  if (!WidthAllows(s, rectangle)) return;
  const int unsaveable = CountUnsaveableCells(s.image, rectangle);
  if (!GuardsAllow(s, rectangle, unsaveable)) return;

  const FormatInfo& info = InfoOf(format);
  bool trueColour = false;
  if (info.AsksColourDepth) {
    const std::optional<bool> chosenDepth = AskTrueColour(s);
    if (!chosenDepth) {
      Abort(con);
      return;
    }
    trueColour = *chosenDepth;
  }
  bool clearScreen = false, moveCursor = false;
  if (info.AsksClearScreen) {
    clearScreen = AskYesNo(con, "|14Add 'Clear Screen' to top of Screen? |07: |15",
                           s.config.ClrscrOption ? 'Y' : 'N');
  }
  ClearPromptLine(con);
  if (info.PlacesCursor) {
    moveCursor = AskYesNo(con, "|14Move Cursor to Current Location at End of File? |07: |15", 'N');
  }

  const std::string name =
      AskNameToWrite(s, ProposedSaveName(e.CurrentFileName, format), info.Extension);
  if (name.empty() || (!whole && RefusedAsImagesOwnFile(s, name))) return;
  HideCursor(con);
  ClearPromptLine(con);
  EncodeRequest request = rectangle;
  request.ClearScreen = clearScreen;
  request.MoveCursor = moveCursor;
  request.CursorX = e.CursorX;
  request.CursorY = e.CursorY;
  request.TrueColour = trueColour;
  WriteReported(s, name, request, whole, unsaveable);
}

}  // namespace

void SaveImage(Session& s, int x1, int y1, int x2, int y2) { Save(s, x1, y1, x2, y2, false); }

void SaveWholeImage(Session& s) { Save(s, 1, 1, s.image.Width(), s.image.Height(), true); }

bool RefusedAsImagesOwnFile(Session& s, const std::string& name) {
  if (!WouldWriteOver(name, s.state.CurrentFileName)) return false;
  ClearPromptLine(s.console);
  WritePipe(s.console, "|15");
  s.console.Write(ShownName(BaseName(name), kShownNameWidth));
  WritePipe(s.console, " |14is the image's own file.  Not Saved.");
  return true;
}

void SaveAgain(Session& s) {
  const EditorState& e = s.state;
  const SaveAgainRecord& record = e.SaveAgain;
  const std::optional<FileFormat> format = FormatOfStored(record.Format);
  if (e.CurrentFileName.empty() || record.Name != e.CurrentFileName || !format) {
    SaveWholeImage(s);
    return;
  }
  Console& con = s.console;
  EncodeRequest request = WholeImageRequest(s.image, *format);
  if (request.LastRow == 0) {
    ClearPromptLine(con);
    WritePipeLn(con, "|14Nothing to Save!!!!!");
    return;
  }
  const FormatInfo& info = InfoOf(*format);
  request.ClearScreen =
      info.AsksClearScreen && (record.Answered ? record.ClearScreen : s.config.ClrscrOption != 0);
  request.MoveCursor = info.PlacesCursor && record.Answered && record.MoveCursor;
  request.CursorX = e.CursorX;
  request.CursorY = e.CursorY;
  if (!WidthAllows(s, request)) return;
  const int unsaveable = CountUnsaveableCells(s.image, request);
  if (!GuardsAllow(s, request, unsaveable)) return;
  HideCursor(con);
  const std::string name = record.Name;  // the record is rewritten by the save
  WriteReported(s, name, request, true, unsaveable);
}

void RememberLoadedFile(Session& s, FileFormat readAs) {
  s.state.SaveAgain = {s.state.CurrentFileName, InfoOf(readAs).Stored};
}

void OfferToSaveChanges(Session& s) {
  if (s.state.Modified && s.config.AskSaveChange &&
      AskYesNo(s.console, "|14The current image has not been saved.  Save it now? |07: |15", 'Y'))
    SaveWholeImage(s);
}

}  // namespace vantorel
