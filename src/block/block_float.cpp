#include "block/block_float.h"

#include <array>

#include "editor/cursor.h"
#include "editor/view_position.h"
#include "editor/view_size.h"
#include "pc/key_codes.h"

namespace vantorel {

namespace {

void StepLeft(Session& s, int, int) {
  if (s.state.CursorX > 1) CursorLeft(s);
}

void StepRight(Session& s, int width, int) {
  if (s.state.CursorX + width - 1 < s.image.Width()) CursorRight(s);
}

void StepUp(Session& s, int, int) { MoveCursorTo(s, s.state.CursorX, s.state.CursorY - 1); }

void StepDown(Session& s, int, int height) { StepRectDown(s, height); }

void ToLeftEdge(Session& s, int width, int height) {
  while (s.state.CursorX > 1) StepLeft(s, width, height);
}

void ToRightEdge(Session& s, int width, int height) {
  while (s.state.CursorX + width - 1 < s.image.Width()) StepRight(s, width, height);
}

void PageUpSteps(Session& s, int width, int height) {
  for (int i = 0; i < ViewRows(s.console); ++i) StepUp(s, width, height);
}

void PageDownSteps(Session& s, int width, int height) {
  for (int i = 0; i < ViewRows(s.console); ++i) StepDown(s, width, height);
}

struct Move {
  uint8_t Scan;
  void (*Run)(Session&, int width, int height);
};

constexpr std::array<Move, 8> kMoves = {{
    {scan::Right, StepRight},
    {scan::Left, StepLeft},
    {scan::Down, StepDown},
    {scan::Up, StepUp},
    {scan::Home, ToLeftEdge},
    {scan::End, ToRightEdge},
    {scan::PgUp, PageUpSteps},
    {scan::PgDn, PageDownSteps},
}};

}  // namespace

void MoveFloating(Session& s, uint8_t scanCode, int width, int height) {
  for (const Move& move : kMoves) {
    if (move.Scan == scanCode) move.Run(s, width, height);
  }
}

}  // namespace vantorel
