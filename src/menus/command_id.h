#pragma once

namespace vantorel {

// Every command of the editor, named once. The command registry (app/commands.h) gives each
// its action, keys and menu letters; the menus choose commands by these ids.
// clang-format off
enum class CommandId {
  None,
  // cursor
  CursorLeft, CursorRight, CursorUp, CursorDown, LineStart, LineEnd, PageUp, PageDown,
  TextStart, TextEnd, ImageTop, ImageBottom,
  // typing and editing
  TypeChar, TypeSetChar, Paste, ChooseCharSet, PreviousCharSet, NextCharSet, AskCharSet, CharTable, LogoText, DeleteChar, Backspace, Tab, Enter, ToggleInsert,
  InsertLine, DeleteLine, InsertColumn, DeleteColumn, ClearImage, ImageSize,
  // colour
  NextForeground, PreviousForeground, NextBackground, PreviousBackground, ChooseColour,
  GrabColour,
  // modes
  ToggleLineDraw, ToggleColourDraw, ToggleIce, Block,
  // the half-block brush
  ToggleHalfBlock, HalfUp, HalfDown, PaintHalf, PenDown, PenUp, GrabHalfColour,
  // the toolbox
  Fill, Shapes, ToggleShading, ShadeUp, ShadeDown, ShadingPenDown, ToggleMirror,
  // files
  Load, View, Save, SaveAgain, ExportPng, SaucePage, Quit,
  // the rest
  Menus, Configure, McIListing, Shell, Help, Undo, Redo,
  Count
};
// clang-format on

}  // namespace vantorel
