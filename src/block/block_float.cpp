#include "block/block_float.h"

#include <array>

#include "editor/cursor.h"
#include "editor/view_position.h"
#include "editor/view_size.h"
#include "pc/key_codes.h"

namespace vantorel {

namespace {

void StepLeft(Session& s, const ImageBuffer& within, int, int) {
  if (s.state.CursorX > 1) CursorStep(s, within, Direction::Left);
}

void StepRight(Session& s, const ImageBuffer& within, int width, int) {
  if (s.state.CursorX + width - 1 < within.Width()) CursorStep(s, within, Direction::Right);
}

void StepUp(Session& s, const ImageBuffer& within, int, int) {
  MoveCursorAndView(s, within, s.state.CursorX, s.state.CursorY - 1, s.state.TopLine);
}

void StepDown(Session& s, const ImageBuffer& within, int, int height) {
  StepRectDown(s, within, height);
}

void ToLeftEdge(Session& s, const ImageBuffer& within, int width, int height) {
  while (s.state.CursorX > 1) StepLeft(s, within, width, height);
}

void ToRightEdge(Session& s, const ImageBuffer& within, int width, int height) {
  while (s.state.CursorX + width - 1 < within.Width()) StepRight(s, within, width, height);
}

void PageUpSteps(Session& s, const ImageBuffer& within, int width, int height) {
  for (int i = 0; i < ViewRows(s.console); ++i) StepUp(s, within, width, height);
}

void PageDownSteps(Session& s, const ImageBuffer& within, int width, int height) {
  for (int i = 0; i < ViewRows(s.console); ++i) StepDown(s, within, width, height);
}

struct Move {
  uint8_t Scan;
  void (*Run)(Session&, const ImageBuffer& within, int width, int height);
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

void MoveFloating(Session& s, const ImageBuffer& within, uint8_t scanCode, int width, int height) {
  for (const Move& move : kMoves) {
    if (move.Scan == scanCode) move.Run(s, within, width, height);
  }
}

}  // namespace vantorel
