#pragma once
#include <span>

#include "editor/session.h"

namespace vantorel {

// Every command of the editor, named once. The key table (key_bindings.h) and the menu
// table (menu_table.h) refer to commands by these ids.
// clang-format off
enum class CommandId {
  None,
  // cursor
  CursorLeft, CursorRight, CursorUp, CursorDown, LineStart, LineEnd, PageUp, PageDown,
  TextStart, TextEnd, ImageTop, ImageBottom,
  // typing and editing
  TypeChar, TypeSetChar, ChooseCharSet, PreviousCharSet, NextCharSet, AskCharSet, DeleteChar, Backspace, Tab, Enter, ToggleInsert,
  InsertLine, DeleteLine, InsertColumn, DeleteColumn, ClearImage, ImageSize,
  // colour
  NextForeground, PreviousForeground, NextBackground, PreviousBackground, ChooseColour,
  GrabColour,
  // modes
  ToggleLineDraw, ToggleColourDraw, ToggleIce, Block,
  // the half-block brush
  ToggleHalfBlock, HalfUp, HalfDown, PaintHalf, PenDown, PenUp, GrabHalfColour,
  // files
  Load, View, Save, SaveAgain, ExportPng, SaucePage, Quit,
  // the rest
  Menus, Configure, McIListing, Shell, Help, Undo, Redo,
  Count
};
// clang-format on

// What a command may change of the image, recorded for undo before it runs.
enum class Change {
  None,
  Row,          // the cursor's row
  RowAndAbove,  // the cursor's row and the one above it (Backspace wraps)
  InsertRow,
  DeleteRow,
  InsertColumn,
  DeleteColumn,
  Whole,  // anything, the size included
  Load,   // the image is replaced: a new history
};

// Keys whose changes merge into one undo step while they follow each other (typing also
// only on one row).
enum class Merge { None, Typing, Backspace, Delete, Draw };

// A command: its id, a short name, what it does with the argument its key or menu entry
// gives (the character to type, the number of a set; 0 where none is needed), and what it
// may change for undo.
struct Command {
  CommandId Id;
  const char* Name;
  void (*Run)(Session& s, int argument);
  Change Changes = Change::None;
  Merge Merges = Merge::None;
};

// The registry in id order.
std::span<const Command> Commands();
const Command& CommandFor(CommandId id);
void Perform(Session& s, CommandId id, int argument = 0);

}  // namespace vantorel
