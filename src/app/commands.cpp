#include "app/commands.h"

#include <array>

#include "app/menu_table.h"
#include "app/undo_steps.h"
#include "block/block_mode.h"
#include "config/config_menu.h"
#include "config/sauce_page.h"
#include "editor/char_sets.h"
#include "editor/color_picker.h"
#include "editor/cursor.h"
#include "editor/editing.h"
#include "editor/half_block_brush.h"
#include "editor/image_size.h"
#include "editor/view.h"
#include "files/export_png.h"
#include "files/load_image.h"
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
  F(s);
}

template <uint8_t (*Change)(uint8_t)>
void ChangeAttr(Session& s, int) {
  s.state.CurrentAttr = Change(s.state.CurrentAttr);
}

template <uint8_t (*Change)(uint8_t, bool)>
void ChangeBackground(Session& s, int) {
  s.state.CurrentAttr = Change(s.state.CurrentAttr, s.image.Ice());
}

// The cells stay; bit 7 becomes a bright background or blink again.
void ToggleIce(Session& s, int) {
  s.image.SetIce(!s.image.Ice());
  s.state.Modified = true;
  s.state.DrawnTop = 0;
}

void TypeMciCode(Session& s, int) {
  for (char c : MciListing(s)) TypeChar(s, static_cast<uint8_t>(c));
  Redraw(s);
}

void ChooseFromMenus(Session& s, int) {
  Perform(s, static_cast<CommandId>(PullDownMenus(s, AppMenus())));
}

// clang-format off
constexpr std::array<Command, static_cast<size_t>(Id::Count)> kCommands = {{
    {Id::None, "none", [](Session&, int) {}},
    {Id::CursorLeft, "cursor-left", Plain<CursorLeft>},
    {Id::CursorRight, "cursor-right", Plain<CursorRight>},
    {Id::CursorUp, "cursor-up", Plain<CursorUp>},
    {Id::CursorDown, "cursor-down", Plain<CursorDown>},
    {Id::LineStart, "line-start", Plain<CursorHome>},
    {Id::LineEnd, "line-end", Plain<CursorEnd>},
    {Id::PageUp, "page-up", Plain<PageUp>},
    {Id::PageDown, "page-down", Plain<PageDown>},
    {Id::TextStart, "text-start", [](Session& s, int) { MoveToTextEdge(s, scan::CtrlHome); }},
    {Id::TextEnd, "text-end", [](Session& s, int) { MoveToTextEdge(s, scan::CtrlEnd); }},
    {Id::ImageTop, "image-top", Plain<TopOfImage>},
    {Id::ImageBottom, "image-bottom", Plain<BottomOfImage>},
    {Id::TypeChar, "type", [](Session& s, int ch) { TypeChar(s, static_cast<uint8_t>(ch)); }, Change::Row, Merge::Typing},
    {Id::TypeSetChar, "type-set-char", [](Session& s, int key) { TypeChar(s, CurrentSetChar(s, key)); }, Change::Row, Merge::Typing},
    {Id::ChooseCharSet, "char-set", [](Session& s, int set) { s.state.CharSet = set; }},
    {Id::PreviousCharSet, "previous-char-set", [](Session& s, int) { s.state.CharSet = SteppedCharSet(s.state.CharSet, -1); }},
    {Id::NextCharSet, "next-char-set", [](Session& s, int) { s.state.CharSet = SteppedCharSet(s.state.CharSet, 1); }},
    {Id::AskCharSet, "ask-char-set", Plain<AskCharSet>},
    {Id::DeleteChar, "delete", Plain<DeleteChar>, Change::Row, Merge::Delete},
    {Id::Backspace, "backspace", Plain<Backspace>, Change::RowAndAbove, Merge::Backspace},
    {Id::Tab, "tab", Plain<TabKey>},
    {Id::Enter, "enter", Plain<EnterKey>},
    {Id::ToggleInsert, "toggle-insert", [](Session& s, int) { s.state.InsertMode = !s.state.InsertMode; }},
    {Id::InsertLine, "insert-line", Plain<InsertLine>, Change::InsertRow},
    {Id::DeleteLine, "delete-line", Plain<DeleteLine>, Change::DeleteRow},
    {Id::InsertColumn, "insert-column", Plain<InsertColumn>, Change::InsertColumn},
    {Id::DeleteColumn, "delete-column", Plain<DeleteColumn>, Change::DeleteColumn},
    {Id::ClearImage, "clear", Plain<ConfirmClearImage>, Change::Whole},
    {Id::ImageSize, "image-size", Plain<ImageSizeCommand>, Change::Whole},
    {Id::NextForeground, "next-foreground", ChangeAttr<NextForeground>},
    {Id::PreviousForeground, "previous-foreground", ChangeAttr<PreviousForeground>},
    {Id::NextBackground, "next-background", ChangeBackground<NextBackground>},
    {Id::PreviousBackground, "previous-background", ChangeBackground<PreviousBackground>},
    {Id::ChooseColour, "colour", [](Session& s, int) { s.state.CurrentAttr = ColorPicker(s, s.state.CurrentAttr, s.image.Ice()); }},
    {Id::GrabColour, "grab-colour", Plain<GrabColor>},
    {Id::ToggleLineDraw, "toggle-line-draw", [](Session& s, int) { s.state.LineDrawMode = !s.state.LineDrawMode; }},
    {Id::ToggleColourDraw, "toggle-colour-draw", [](Session& s, int) { s.state.ColorDrawMode = !s.state.ColorDrawMode; }},
    {Id::ToggleIce, "toggle-ice", ToggleIce, Change::Whole},
    // Argument 1: the mouse marked the block, which is the last block.
    {Id::Block, "block", [](Session& s, int marked) { BlockCommand(s, marked != 0); }, Change::Whole},
    {Id::ToggleHalfBlock, "toggle-half-block", Plain<ToggleHalfBlockMode>},
    {Id::HalfUp, "half-up", Plain<HalfStepUp>},
    {Id::HalfDown, "half-down", Plain<HalfStepDown>},
    {Id::PaintHalf, "paint-half", Plain<PaintHalf>, Change::Row},
    // The pen's first dot and the arrows that follow it are one stroke; lifting ends it.
    {Id::PenDown, "pen-down", Plain<PutPenDown>, Change::Row, Merge::Draw},
    {Id::PenUp, "pen-up", [](Session& s, int) { s.state.PenDown = false; }},
    {Id::GrabHalfColour, "grab-half-colour", Plain<GrabHalfColour>},
    {Id::Load, "load", Plain<LoadImage>, Change::Load},
    {Id::View, "view", Plain<ViewFile>},
    {Id::Save, "save", Plain<SaveWholeImage>},
    {Id::SaveAgain, "save-again", Plain<SaveAgain>},
    {Id::ExportPng, "export-png", Plain<ExportPng>},
    {Id::SaucePage, "sauce", Plain<SaucePage>, Change::Whole},
    {Id::Quit, "quit", [](Session& s, int) { s.state.QuitRequested = true; }},
    {Id::Menus, "menus", ChooseFromMenus},
    {Id::Configure, "configure", Plain<ConfigMenu>},
    {Id::McIListing, "mci-listing", TypeMciCode, Change::Row},
    {Id::Shell, "shell", Plain<ShellToDos>},
    {Id::Help, "help", Plain<HelpPages>},
    {Id::Undo, "undo", Plain<UndoStep>},
    {Id::Redo, "redo", Plain<RedoStep>},
}};
// clang-format on

constexpr bool InIdOrder() {
  for (size_t i = 0; i < kCommands.size(); ++i) {
    if (static_cast<size_t>(kCommands[i].Id) != i) return false;
  }
  return true;
}
static_assert(InIdOrder(), "the registry lists every command once, in id order");

}  // namespace

std::span<const Command> Commands() { return kCommands; }

const Command& CommandFor(CommandId id) { return kCommands[static_cast<size_t>(id)]; }

void Perform(Session& s, CommandId id, int argument) {
  PerformRecorded(s, CommandFor(id), argument);
}

}  // namespace vantorel
