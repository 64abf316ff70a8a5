#include "block/block_float.h"

#include <array>

#include "editor/cursor.h"
#include "platform/key_codes.h"

namespace vantorel {

namespace {

void StepLeft(Session& s, int, int) {
  if (s.state.CursorX > 1) CursorLeft(s);
}

void StepRight(Session& s, int width, int) {
  if (s.state.CursorX + width - 1 < kImageCols) CursorRight(s);
}

void StepUp(Session& s, int, int) {
  EditorState& e = s.state;
  if (e.CursorY <= 1) return;
  --e.CursorY;
  if (e.ScreenRow > 1)
    --e.ScreenRow;
  else
    --e.TopLine;
}

void StepDown(Session& s, int, int height) {
  EditorState& e = s.state;
  if (e.CursorY + height - 1 >= kImageRows) return;
  ++e.CursorY;
  if (e.ScreenRow + height - 1 < kViewRows)
    ++e.ScreenRow;
  else
    ++e.TopLine;
}

void ToLeftEdge(Session& s, int width, int height) {
  while (s.state.CursorX > 1) StepLeft(s, width, height);
}

void ToRightEdge(Session& s, int width, int height) {
  while (s.state.CursorX + width - 1 < kImageCols) StepRight(s, width, height);
}

void PageUpSteps(Session& s, int width, int height) {
  for (int i = 0; i < kViewRows; ++i) StepUp(s, width, height);
}

void PageDownSteps(Session& s, int width, int height) {
  for (int i = 0; i < kViewRows; ++i) StepDown(s, width, height);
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
  s.state.ScreenCol = s.state.CursorX;
}

}  // namespace vantorel
