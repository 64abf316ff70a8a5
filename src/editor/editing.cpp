#include "editor/editing.h"

// Placeholder until this command is built.

namespace vantorel {

void TypeChar(Session&, uint8_t) {}
void DeleteChar(Session&) {}
void Backspace(Session&) {}
void TabKey(Session&) {}
void EnterKey(Session&) {}
void InsertLine(Session&) {}
void DeleteLine(Session&) {}
void InsertColumn(Session&) {}
void DeleteColumn(Session&) {}
void ConfirmClearImage(Session&) {}
uint8_t NextForeground(uint8_t attr) { return attr; }
uint8_t PreviousForeground(uint8_t attr) { return attr; }
uint8_t NextBackground(uint8_t attr) { return attr; }
uint8_t PreviousBackground(uint8_t attr) { return attr; }
void GrabColor(Session&) {}

}  // namespace vantorel
