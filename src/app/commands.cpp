#include "app/commands.h"

#include <array>
#include <vector>

#include "app/menu_table.h"
#include "block/block_mode.h"
#include "block/shape_tool.h"
#include "config/config_file.h"
#include "config/config_menu.h"
#include "config/sauce_page.h"
#include "editor/changes.h"
#include "editor/char_sets.h"
#include "editor/char_table.h"
#include "editor/color_picker.h"
#include "editor/cursor.h"
#include "editor/editing.h"
#include "editor/fill_tool.h"
#include "editor/half_block_brush.h"
#include "editor/image_size.h"
#include "editor/mirror_mode.h"
#include "editor/paste.h"
#include "editor/shading.h"
#include "editor/view.h"
#include "files/export_png.h"
#include "files/load_image.h"
#include "files/logo_text.h"
#include "files/save_image.h"
#include "files/view_file.h"
#include "menus/help_pages.h"
#include "menus/mci_listing.h"
#include "menus/pull_down_menus.h"
#include "menus/shell.h"
#include "pc/key_codes.h"

namespace vantorel {

namespace {

using Id = CommandId;

// Adapts a command that takes no argument.
template <void (*F)(Session&)>
void Plain(Session& s, int) {
  // F is a template argument, not a captured value, so each instance is an ordinary function that
  // a constexpr table can point to. The int is the command's argument, dropped here.
  F(s);
}

// Adapts a function from the old attribute to the new one. Inside this template and the next,
// Change names that function and hides the Change type used in the table.
template <uint8_t (*Change)(uint8_t)>
void ChangeAttr(Session& s, int) {
  // Only the colour for later drawing changes; no cell of the image is touched, so the rows using
  // this state no Change.
  s.state.CurrentAttr = Change(s.state.CurrentAttr);
}

// Like ChangeAttr, for background steps, which also need to know what bit 7 means in this image.
template <uint8_t (*Change)(uint8_t, bool)>
void ChangeBackground(Session& s, int) {
  // The flag is read at each call, because ToggleIce can change it between two steps.
  s.state.CurrentAttr = Change(s.state.CurrentAttr, s.image.Ice());
}

// The cells stay; bit 7 becomes a bright background or blink again.
void ToggleIce(Session& s, int) {
  s.image.SetIce(!s.image.Ice());
  ImageChangedOutsideHistory(s);
}

// Types the code returned by the listing as if it came from the keyboard. The characters go
// straight to TypeChar and not through Perform, so the whole code belongs to one command instead
// of one for each character.
void TypeMciCode(Session& s, int) {
  for (char c : MciListing(s)) TypeChar(s, static_cast<uint8_t>(c));
  // Runs once after the last character, and also when the listing returned no characters.
  Redraw(s);
}

// Enter types the character; a set changed on the table is written to the settings at once.
void ChooseFromCharTable(Session& s, int) {
  const CharTableChoice choice = CharTable(s);
  if (choice.SetChanged) SaveConfig(s);
  if (choice.Typed) TypeChar(s, *choice.Typed);
}

void ChooseFromMenus(Session& s, int) { Perform(s, PullDownMenus(s, AppMenus())); }

constexpr KeyCode Typed(uint8_t ch) { return ch; }

// key(1)..key(count), giving the arguments first, first + 1, ...
std::vector<BoundKey> Numbered(KeyCode (*key)(int), int count, int first) {
  std::vector<BoundKey> keys;
  for (int n = 1; n <= count; ++n) keys.push_back({key(n), first + n - 1});
  return keys;
}

// The keys of editor/char_sets.h that choose a set (`step` 0, the set the argument) or step
// to the previous (-1) or next (1) one.
std::vector<BoundKey> SetKeys(int step) {
  std::vector<BoundKey> keys;
  for (const CharSetKey& k : CharSetKeys())
    if (k.Step == step) keys.push_back({k.Key, k.Set});
  return keys;
}

const std::array<Command, static_cast<size_t>(Id::Count)>& Table() {
  // clang-format off
  static const std::array<Command, static_cast<size_t>(Id::Count)> table = {{
    {.Id = Id::None, .Name = "none", .Run = [](Session&, int) {}},
    {.Id = Id::CursorLeft, .Name = "cursor-left", .Run = Plain<CursorLeft>, .Keys = {{key::Left}}},
    {.Id = Id::CursorRight, .Name = "cursor-right", .Run = Plain<CursorRight>, .Keys = {{key::Right}}},
    {.Id = Id::CursorUp, .Name = "cursor-up", .Run = Plain<CursorUp>, .Keys = {{key::Up}}},
    {.Id = Id::CursorDown, .Name = "cursor-down", .Run = Plain<CursorDown>, .Keys = {{key::Down}}},
    {.Id = Id::LineStart, .Name = "line-start", .Run = Plain<CursorHome>, .Keys = {{key::Home}}},
    {.Id = Id::LineEnd, .Name = "line-end", .Run = Plain<CursorEnd>, .Keys = {{key::End}}},
    {.Id = Id::PageUp, .Name = "page-up", .Run = Plain<PageUp>, .Keys = {{key::PgUp}}},
    {.Id = Id::PageDown, .Name = "page-down", .Run = Plain<PageDown>, .Keys = {{key::PgDn}}},
    {.Id = Id::TextStart, .Name = "text-start", .Run = [](Session& s, int) { MoveToTextEdge(s, scan::CtrlHome); }, .Keys = {{key::CtrlHome}}},
    {.Id = Id::TextEnd, .Name = "text-end", .Run = [](Session& s, int) { MoveToTextEdge(s, scan::CtrlEnd); }, .Keys = {{key::CtrlEnd}}},
    {.Id = Id::ImageTop, .Name = "image-top", .Run = Plain<TopOfImage>, .Keys = {{key::CtrlPgUp}}, .Menu = {.HotKey = 'T'}},
    {.Id = Id::ImageBottom, .Name = "image-bottom", .Run = Plain<BottomOfImage>, .Keys = {{key::CtrlPgDn}}, .Menu = {.HotKey = 'O'}},
    // A typed 0xE0 (Alt and the keypad) reads as scan code 0.
    {.Id = Id::TypeChar, .Name = "type", .Run = [](Session& s, int ch) { TypeChar(s, static_cast<uint8_t>(ch)); }, .Changes = Change::Row, .Merges = Merge::Typing, .Mirrors = true, .Keys = {{MakeKey(0, 0), 0xE0}}},
    {.Id = Id::TypeSetChar, .Name = "type-set-char", .Run = [](Session& s, int key) { TypeChar(s, CurrentSetChar(s, key)); }, .Changes = Change::Row, .Merges = Merge::Typing, .Mirrors = true, .Keys = Numbered(key::F, 10, 1)},
    {.Id = Id::Paste, .Name = "paste", .Run = [](Session& s, int) { PasteText(s, s.console.Paste()); }, .Changes = Change::Whole},
    {.Id = Id::ChooseCharSet, .Name = "char-set", .Run = [](Session& s, int set) { s.state.CharSet = set; }, .Keys = SetKeys(0)},
    {.Id = Id::PreviousCharSet, .Name = "previous-char-set", .Run = [](Session& s, int) { s.state.CharSet = SteppedCharSet(s.state.CharSet, -1); }, .Keys = SetKeys(-1)},
    {.Id = Id::NextCharSet, .Name = "next-char-set", .Run = [](Session& s, int) { s.state.CharSet = SteppedCharSet(s.state.CharSet, 1); }, .Keys = SetKeys(1)},
    {.Id = Id::AskCharSet, .Name = "ask-char-set", .Run = Plain<AskCharSet>, .Menu = {.HotKey = 'H'}},
    {.Id = Id::CharTable, .Name = "char-table", .Run = ChooseFromCharTable, .Changes = Change::Row, .Keys = {{AltKey('P')}}, .Menu = {.HotKey = 'T', .Shows = 'P'}},
    {.Id = Id::LogoText, .Name = "logo-text", .Run = Plain<LogoText>, .Changes = Change::Whole, .Keys = {{AltKey('W')}}, .Menu = {.HotKey = 'L', .Shows = 'W'}},
    {.Id = Id::DeleteChar, .Name = "delete", .Run = Plain<DeleteChar>, .Changes = Change::Row, .Merges = Merge::Delete, .Mirrors = true, .Keys = {{key::Delete}}},
    {.Id = Id::Backspace, .Name = "backspace", .Run = Plain<Backspace>, .Changes = Change::RowAndAbove, .Merges = Merge::Backspace, .Mirrors = true, .Keys = {{Typed(chr::Backspace)}}},
    {.Id = Id::Tab, .Name = "tab", .Run = Plain<TabKey>, .Keys = {{Typed(chr::Tab)}}},
    {.Id = Id::Enter, .Name = "enter", .Run = Plain<EnterKey>, .Keys = {{Typed(chr::Enter)}}},
    {.Id = Id::ToggleInsert, .Name = "toggle-insert", .Run = [](Session& s, int) { s.state.InsertMode = !s.state.InsertMode; }, .Keys = {{key::Insert}}},
    {.Id = Id::InsertLine, .Name = "insert-line", .Run = Plain<InsertLine>, .Changes = Change::InsertRow, .Keys = {{key::AltDown}, {AltKey('I')}}, .Menu = {.HotKey = 'I', .Shows = 'I'}},
    {.Id = Id::DeleteLine, .Name = "delete-line", .Run = Plain<DeleteLine>, .Changes = Change::DeleteRow, .Keys = {{key::AltUp}, {AltKey('Y')}}, .Menu = {.HotKey = 'D', .Shows = 'Y'}},
    {.Id = Id::InsertColumn, .Name = "insert-column", .Run = Plain<InsertColumn>, .Changes = Change::InsertColumn, .Keys = {{key::AltRight}}, .Menu = {.HotKey = 'N', .Shows = '\x1A'}},  // right arrow
    {.Id = Id::DeleteColumn, .Name = "delete-column", .Run = Plain<DeleteColumn>, .Changes = Change::DeleteColumn, .Keys = {{key::AltLeft}}, .Menu = {.HotKey = 'E', .Shows = '\x1B'}},  // left arrow
    {.Id = Id::ClearImage, .Name = "clear", .Run = Plain<ConfirmClearImage>, .Changes = Change::Whole, .Keys = {{AltKey('C')}}, .Menu = {.HotKey = 'C', .Shows = 'C'}},
    {.Id = Id::ImageSize, .Name = "image-size", .Run = Plain<ImageSizeCommand>, .Changes = Change::Whole, .Keys = {{AltKey('Z')}}, .Menu = {.HotKey = 'S', .Shows = 'Z'}},
    {.Id = Id::NextForeground, .Name = "next-foreground", .Run = ChangeAttr<NextForeground>, .Keys = {{key::CtrlUp}}},
    {.Id = Id::PreviousForeground, .Name = "previous-foreground", .Run = ChangeAttr<PreviousForeground>, .Keys = {{key::CtrlDown}}},
    {.Id = Id::NextBackground, .Name = "next-background", .Run = ChangeBackground<NextBackground>, .Keys = {{key::CtrlRight}}},
    {.Id = Id::PreviousBackground, .Name = "previous-background", .Run = ChangeBackground<PreviousBackground>, .Keys = {{key::CtrlLeft}}},
    {.Id = Id::ChooseColour, .Name = "colour", .Run = [](Session& s, int) { s.state.CurrentAttr = ColorPicker(s, s.state.CurrentAttr, s.image.Ice()); }, .Keys = {{AltKey('A')}}, .Menu = {.HotKey = 'F', .Shows = 'A'}},
    {.Id = Id::GrabColour, .Name = "grab-colour", .Run = Plain<GrabColor>, .Keys = {{AltKey('U')}}, .Menu = {.HotKey = 'U', .Shows = 'U'}},
    {.Id = Id::ToggleLineDraw, .Name = "toggle-line-draw", .Run = [](Session& s, int) { s.state.LineDrawMode = !s.state.LineDrawMode; }, .Keys = {{AltKey('M')}}, .Menu = {.HotKey = 'L', .Shows = 'M'}},
    {.Id = Id::ToggleColourDraw, .Name = "toggle-colour-draw", .Run = [](Session& s, int) { s.state.ColorDrawMode = !s.state.ColorDrawMode; }, .Keys = {{AltKey('-')}}, .Menu = {.HotKey = 'C', .Shows = '-'}},
    {.Id = Id::ToggleIce, .Name = "toggle-ice", .Run = ToggleIce, .Changes = Change::Whole, .Menu = {.HotKey = 'I'}},
    // Argument 1: the mouse marked the block, which is the last block.
    {.Id = Id::Block, .Name = "block", .Run = [](Session& s, int marked) { BlockCommand(s, marked != 0); }, .Changes = Change::Whole, .Keys = {{AltKey('B')}}, .Menu = {.HotKey = 'B', .Shows = 'B'}},
    {.Id = Id::ToggleHalfBlock, .Name = "toggle-half-block", .Run = Plain<ToggleHalfBlockMode>, .Keys = {{AltKey('K')}}, .Menu = {.HotKey = 'H', .Shows = 'K'}},
    {.Id = Id::HalfUp, .Name = "half-up", .Run = Plain<HalfStepUp>, .HalfBlockKeys = {{key::Up}}},
    {.Id = Id::HalfDown, .Name = "half-down", .Run = Plain<HalfStepDown>, .HalfBlockKeys = {{key::Down}}},
    {.Id = Id::PaintHalf, .Name = "paint-half", .Run = Plain<PaintHalf>, .Changes = Change::Row, .Mirrors = true, .HalfBlockKeys = {{Typed(' ')}}},
    // The pen's first dot and the arrows that follow it are one stroke; lifting ends it. Its
    // key lifts the pen while it is down (key_bindings.h).
    {.Id = Id::PenDown, .Name = "pen-down", .Run = Plain<PutPenDown>, .Changes = Change::Row, .Merges = Merge::Draw, .Mirrors = true, .HalfBlockKeys = {{Typed(chr::Tab)}}},
    {.Id = Id::PenUp, .Name = "pen-up", .Run = [](Session& s, int) { s.state.PenDown = false; }},
    {.Id = Id::GrabHalfColour, .Name = "grab-half-colour", .Run = Plain<GrabHalfColour>, .HalfBlockKeys = {{AltKey('U')}}},
    {.Id = Id::Fill, .Name = "fill", .Run = Plain<FillCommand>, .Changes = Change::Whole, .Keys = {{AltKey('G')}}, .Menu = {.HotKey = 'F', .Shows = 'G'}},
    {.Id = Id::Shapes, .Name = "shapes", .Run = Plain<ShapesCommand>, .Changes = Change::Whole, .Keys = {{AltKey('R')}}, .Menu = {.HotKey = 'A', .Shows = 'R'}},
    {.Id = Id::ToggleShading, .Name = "toggle-shading", .Run = Plain<ToggleShadingBrush>, .Keys = {{AltKey('D')}}, .Menu = {.HotKey = 'S', .Shows = 'D'}},
    {.Id = Id::ShadeUp, .Name = "shade-up", .Run = Plain<ShadeUp>, .Changes = Change::Row, .Mirrors = true, .ShadingKeys = {{Typed(' ')}}},
    {.Id = Id::ShadeDown, .Name = "shade-down", .Run = Plain<ShadeDown>, .Changes = Change::Row, .Mirrors = true, .ShadingKeys = {{Typed(chr::Backspace)}}},
    // As the half-block pen: its first shade and the arrows that follow are one stroke.
    {.Id = Id::ShadingPenDown, .Name = "shading-pen-down", .Run = Plain<PutShadingPenDown>, .Changes = Change::Row, .Merges = Merge::Draw, .Mirrors = true, .ShadingKeys = {{Typed(chr::Tab)}}},
    {.Id = Id::ToggleMirror, .Name = "toggle-mirror", .Run = [](Session& s, int) { s.state.MirrorMode = !s.state.MirrorMode; }, .Keys = {{AltKey('N')}}, .Menu = {.HotKey = 'R', .Shows = 'N'}},
    {.Id = Id::Load, .Name = "load", .Run = Plain<LoadImage>, .Changes = Change::Load, .Keys = {{AltKey('L')}}, .Menu = {.HotKey = 'L', .Shows = 'L'}},
    {.Id = Id::View, .Name = "view", .Run = Plain<ViewFile>, .Keys = {{AltKey('V')}}, .Menu = {.HotKey = 'V', .Shows = 'V'}},
    {.Id = Id::Save, .Name = "save", .Run = Plain<SaveWholeImage>, .Keys = {{AltKey('S')}}, .Menu = {.HotKey = 'S', .Shows = 'S'}},
    {.Id = Id::SaveAgain, .Name = "save-again", .Run = Plain<SaveAgain>, .Keys = {{Typed(chr::CtrlS)}}, .Menu = {.HotKey = 'A', .Shows = 'S'}},
    {.Id = Id::ExportPng, .Name = "export-png", .Run = Plain<ExportPng>, .Menu = {.HotKey = 'E'}},
    {.Id = Id::SaucePage, .Name = "sauce", .Run = Plain<SaucePage>, .Changes = Change::Whole, .Keys = {{AltKey('T')}}, .Menu = {.HotKey = 'T', .Shows = 'T'}},
    {.Id = Id::Quit, .Name = "quit", .Run = [](Session& s, int) { s.state.QuitRequested = true; }, .Keys = {{AltKey('X')}}, .Menu = {.HotKey = 'Q', .Shows = 'X'}},
    {.Id = Id::Menus, .Name = "menus", .Run = ChooseFromMenus, .Keys = {{Typed(chr::Esc)}}},
    {.Id = Id::Configure, .Name = "configure", .Run = Plain<ConfigMenu>, .Keys = {{AltKey('F')}}, .Menu = {.HotKey = 'F', .Shows = 'F'}},
    {.Id = Id::McIListing, .Name = "mci-listing", .Run = TypeMciCode, .Changes = Change::Row, .Keys = {{AltKey('Q')}}, .Menu = {.HotKey = 'M', .Shows = 'Q'}},
    {.Id = Id::Shell, .Name = "shell", .Run = Plain<ShellToDos>, .Keys = {{AltKey('J')}}, .Menu = {.HotKey = 'J', .Shows = 'J'}},
    {.Id = Id::Help, .Name = "help", .Run = Plain<HelpPages>, .Keys = {{AltKey('H')}}},
    {.Id = Id::Undo, .Name = "undo", .Run = Plain<UndoStep>, .Keys = {{Typed(chr::CtrlZ)}}, .Menu = {.HotKey = 'U', .Shows = 'Z'}},
    {.Id = Id::Redo, .Name = "redo", .Run = Plain<RedoStep>, .Keys = {{Typed(chr::CtrlY)}}, .Menu = {.HotKey = 'R', .Shows = 'Y'}},
  }};
  // clang-format on
  return table;
}

}  // namespace

std::span<const Command> Commands() { return Table(); }

const Command& CommandFor(CommandId id) { return Table()[static_cast<size_t>(id)]; }

// The argument's meaning depends on the command: a character for Id::TypeChar, a key for
// Id::TypeSetChar, a set number for Id::ChooseCharSet. Commands wrapped in Plain ignore it.
void Perform(Session& s, CommandId id, int argument) {
  PerformRecorded(s, CommandFor(id), argument);
}

void PerformRecorded(Session& s, const Command& command, int argument) {
  RunRecorded(s, command.Changes, command.Merges, [&] {
    const auto run = [&] { command.Run(s, argument); };
    if (!command.Mirrors) return run();
    const int y = s.state.CursorY;
    RunMirrored(s, command.Changes == Change::RowAndAbove ? y - 1 : y, y, true, run);
  });
}

std::span<const Menu> AppMenus() {
  static const std::vector<Menu> menus = [] {
    std::vector<Menu> shown(MenuLayout().begin(), MenuLayout().end());
    for (Menu& menu : shown) {
      for (MenuEntry& entry : menu.Entries) {
        entry.HotKey = CommandFor(entry.Command).Menu.HotKey;
        entry.Shortcut = CommandFor(entry.Command).Menu.Shows;
      }
    }
    return shown;
  }();
  return menus;
}

}  // namespace vantorel
