#pragma once
#include <cstdint>

#include "editor/session.h"

namespace vantorel {

// Typing and the edits of the image from the keyboard. The end of the command's undo step
// says what they changed (app/undo_steps.h). In mirror mode, left of the centre line, typing
// in insert mode and deleting shift cells only as far as the centre.
void TypeChar(Session& s, uint8_t ch);
void DeleteChar(Session& s);
void Backspace(Session& s);
void TabKey(Session& s);
void EnterKey(Session& s);
void InsertLine(Session& s);
void DeleteLine(Session& s);
void InsertColumn(Session& s);
void DeleteColumn(Session& s);
void ConfirmClearImage(Session& s);

// The colour keys. The backgrounds cycle through 8 (bit 7 blink, cleared by a change) or
// with iCE colours through 16.
uint8_t NextForeground(uint8_t attr);                // Ctrl-Up
uint8_t PreviousForeground(uint8_t attr);            // Ctrl-Down
uint8_t NextBackground(uint8_t attr, bool ice);      // Ctrl-Right
uint8_t PreviousBackground(uint8_t attr, bool ice);  // Ctrl-Left
void GrabColor(Session& s);                          // Alt-U, the attribute as it is

}  // namespace vantorel
