#include "block/block_mode.h"

#include <algorithm>
#include <array>
#include <memory>

#include "block/block_align.h"
#include "block/block_fill.h"
#include "block/block_flip.h"
#include "block/block_keys.h"
#include "block/block_load.h"
#include "block/block_ops.h"
#include "block/block_place.h"
#include "block/replace_colour.h"
#include "console/pipe_writer.h"
#include "console/prompts.h"
#include "editor/changes.h"
#include "editor/cursor.h"
#include "editor/view_position.h"
#include "editor/window_layout.h"
#include "files/save_image.h"
#include "pc/key_codes.h"

namespace vantorel {

namespace {

constexpr const char* kFirstCornerPrompt =
    "|14Use [|11L|14]ast Block or Move to Upper-Left corner and press [|11Space|14].  "
    "[|11ESC|14] Aborts";
constexpr const char* kSecondCornerPrompt =
    "|14Use [|11L|14]ast Block or Move to Lower-Right corner and press [|11Space|14].  "
    "[|11ESC|14] Aborts";
constexpr const char* kFirstShapeCorner =
    "|14Move to the shape's first corner and press [|11Space|14].  [|11ESC|14] Aborts";
constexpr const char* kSecondShapeCorner =
    "|14Move to the shape's second corner and press [|11Space|14].  [|11ESC|14] Aborts";
constexpr const char* kMenu =
    "|14Block Options:  |11C|14opy |11M|14ove |11F|14ill |11T|14ext |11D|14elete |11E|14rase "
    "|11S|14ave |11L|14oad [|11ESC|14] : ";
// Row 24 is full: the entries that do not fit there stand on the status line while the menu
// is asked.
constexpr const char* kMoreEntries = "|14More: |11X |14Flip  |11R |14Replace Colour";

void StepsToColumn1(Session& s) {
  while (s.state.CursorX > 1) CursorLeft(s);
}

void StepsToLastColumn(Session& s) {
  while (s.state.CursorX < s.image.Width()) CursorRight(s);
}

struct MarkingStep {
  uint8_t Scan;
  void (*Run)(Session&);
};

constexpr std::array<MarkingStep, 8> kMarkingSteps = {{
    {scan::Left, CursorLeft},
    {scan::Right, CursorRight},
    {scan::Up, CursorUp},
    {scan::Down, CursorDown},
    {scan::Home, StepsToColumn1},
    {scan::End, StepsToLastColumn},
    {scan::PgUp, PageUp},
    {scan::PgDn, PageDown},
}};

// The last block, when one was marked and it lies inside the image as it is now.
bool IsUsable(const BlockRect& block, const ImageBuffer& image) {
  return block.X2 <= image.Width() && block.Y2 <= image.Height();
}

// L: the last block, the cursor on its lower-right corner and the view placed so that the
// block's top row shows, or its bottom part when it is taller than the view.
BlockRect TakeLastBlock(Session& s, const ImageBuffer& snapshot) {
  const BlockRect block = s.lastBlock;
  MoveCursorTo(s, block.X1, block.Y1);
  MoveCursorTo(s, block.X2, block.Y2);
  DrawViewHighlighted(s, snapshot, block.X1, block.X2, block.Y1, block.Y2);
  WriteCoordinates(s, s.image);
  return block;
}

// While marking, the rectangle from the first corner to the cursor: for a block when the
// cursor is at or right of and at or below that corner, for a shape in any direction.
std::optional<BlockRect> Marked(const Session& s, const std::optional<BlockRect>& first,
                                Marking kind) {
  const EditorState& e = s.state;
  if (!first) return std::nullopt;
  if (kind == Marking::Shape) {
    return BlockRect{std::min(first->X1, e.CursorX), std::min(first->Y1, e.CursorY),
                     std::max(first->X1, e.CursorX), std::max(first->Y1, e.CursorY)};
  }
  if (e.CursorX < first->X1 || e.CursorY < first->Y1) return std::nullopt;
  return BlockRect{first->X1, first->Y1, e.CursorX, e.CursorY};
}

// The view while marking, the marked rectangle highlighted.
void DrawMarking(Session& s, const ImageBuffer& snapshot, const std::optional<BlockRect>& first,
                 Marking kind) {
  if (const std::optional<BlockRect> marked = Marked(s, first, kind)) {
    DrawViewHighlighted(s, snapshot, marked->X1, marked->X2, marked->Y1, marked->Y2);
  } else {
    DrawView(s, snapshot);
  }
}

using Operation = PromptAfter (*)(Session&, const BlockRect&, ImageBuffer&);

// One operation of the menu. The lambdas below fit functions with other parameters to the
// Operation signature; BlockLoad has it already.
struct MenuEntry {
  uint8_t Key;
  Operation Run;
};

constexpr std::array<MenuEntry, 10> kMenuEntries = {{
    {'C',
     [](Session& s, const BlockRect& b, ImageBuffer& snap) {
       PlaceBlock(s, PlaceMode::Copy, b, snap);
       return PromptAfter::Clear;
     }},
    {'M',
     [](Session& s, const BlockRect& b, ImageBuffer& snap) {
       PlaceBlock(s, PlaceMode::Move, b, snap);
       return PromptAfter::Clear;
     }},
    {'F', [](Session& s, const BlockRect& b, ImageBuffer&) { return FillBlock(s, b); }},
    {'T',
     [](Session& s, const BlockRect& b, ImageBuffer&) {
       AlignBlock(s, b);
       return PromptAfter::Clear;
     }},
    {'D',
     [](Session& s, const BlockRect& b, ImageBuffer&) {
       DeleteBlock(s, b);
       return PromptAfter::Clear;
     }},
    {'E',
     [](Session& s, const BlockRect& b, ImageBuffer&) {
       EraseBlock(s, b);
       return PromptAfter::Clear;
     }},
    {'S',
     [](Session& s, const BlockRect& b, ImageBuffer&) {
       SaveImage(s, b.X1, b.Y1, b.X2, b.Y2);
       return PromptAfter::Keep;  // the save's report stays on the prompt row
     }},
    {'L', BlockLoad},
    {'X',
     [](Session& s, const BlockRect& b, ImageBuffer&) {
       FlipBlock(s, b);
       return PromptAfter::Clear;
     }},
    {'R',
     [](Session& s, const BlockRect& b, ImageBuffer&) {
       ReplaceColourInBlock(s, b);
       return PromptAfter::Clear;
     }},
}};

// A mouse event while marking: a press on the image moves the cursor there and, when no
// corner is marked yet, marks the first; a drag moves the cursor along; a release away from
// the first corner marks the second there. True when it marked the second corner.
bool MarkWithMouse(Session& s, std::optional<BlockRect>& first) {
  const MouseEvent& mouse = s.console.Mouse();
  if (mouse.Button != MouseButton::Left) return false;
  const std::optional<ImagePlace> at = ImagePlaceAt(s, mouse.X, mouse.Y);
  if (mouse.Action == MouseAction::Press) {
    if (!at) return false;
    MoveCursorTo(s, at->X, at->Y);
    if (!first) first = BlockRect{at->X, at->Y, at->X, at->Y};
    return false;
  }
  if (!first || (mouse.Action != MouseAction::Drag && mouse.Action != MouseAction::Release))
    return false;
  const ImagePlace near = ImagePlaceNear(s, mouse.X, mouse.Y);
  MoveCursorTo(s, near.X, near.Y);
  return mouse.Action == MouseAction::Release && near != ImagePlace{first->X1, first->Y1};
}

}  // namespace

std::optional<BlockRect> MarkBlock(Session& s, const ImageBuffer& snapshot, Marking kind) {
  Console& con = s.console;
  EditorState& e = s.state;
  const bool shape = kind == Marking::Shape;
  std::optional<BlockRect> first;  // X1, Y1 only
  for (;;) {
    HideCursor(con);
    con.GotoXY(1, con.PromptRow());
    if (shape) {
      ClearPromptLine(con);
      WritePipe(con, first ? kSecondShapeCorner : kFirstShapeCorner);
    } else {
      WritePipe(con, first ? kSecondCornerPrompt : kFirstCornerPrompt);
    }
    WriteCoordinates(s, s.image);
    con.GotoXY(e.ScreenCol, e.ScreenRow);
    ShowCursor(con);
    const std::string keys = shape ? " " : " L";
    const BlockKey key = ReadBlockKeyOf(con, keys + static_cast<char>(chr::Esc));

    if (key.Char == chr::Esc) {
      ClearPromptLine(con);
      ViewPaintedOver(s);
      return std::nullopt;
    }
    if (key.Char == 'L' && IsUsable(s.lastBlock, s.image)) {
      const BlockRect block = TakeLastBlock(s, snapshot);
      ClearPromptLine(con);
      return block;
    }
    const bool mouseMarked = key.Extended() && key.Scan == scan::Mouse && MarkWithMouse(s, first);
    if (key.Char == ' ' || mouseMarked) {
      if (first) {
        ClearPromptLine(con);
        const BlockRect block{first->X1, first->Y1, e.CursorX, e.CursorY};
        if (!shape && (block.X2 < block.X1 || block.Y2 < block.Y1)) return std::nullopt;
        return block;
      }
      first = BlockRect{e.CursorX, e.CursorY, e.CursorX, e.CursorY};
    }
    if (key.Extended() && key.Scan == scan::Resize) {
      const BlockRect cursor{e.CursorX, e.CursorY, e.CursorX, e.CursorY};
      FitToWindow(s, s.image, Marked(s, first, kind).value_or(cursor));
    } else if (key.Extended()) {
      for (const MarkingStep& step : kMarkingSteps) {
        if (step.Scan == key.Scan) step.Run(s);
      }
    }
    DrawMarking(s, snapshot, first, kind);
  }
}

void BlockMode(Session& s, ImageBuffer& snapshot, bool marked) {
  Console& con = s.console;
  snapshot = s.image;
  std::optional<BlockRect> block;
  if (marked && IsUsable(s.lastBlock, s.image)) {
    block = s.lastBlock;
    DrawViewHighlighted(s, snapshot, block->X1, block->X2, block->Y1, block->Y2);
    WriteCoordinates(s, s.image);
    ClearPromptLine(con);
  } else if (!marked) {
    block = MarkBlock(s, snapshot);
  }
  if (!block) return;
  s.lastBlock = *block;

  con.GotoXY(1, con.StatusRow());
  con.ClrEol();
  WriteCoordinates(s, s.image);
  WritePipe(con, "  ");
  WritePipe(con, kMoreEntries);
  con.GotoXY(1, con.PromptRow());
  WritePipe(con, kMenu);
  const uint8_t choice = ReadChoice(con, std::string("CMFTDESLXR") + static_cast<char>(chr::Esc));
  ClearPromptLine(con);
  con.GotoXY(1, con.StatusRow());
  con.ClrEol();
  PromptAfter after = PromptAfter::Clear;
  for (const MenuEntry& entry : kMenuEntries) {
    if (entry.Key == choice) after = entry.Run(s, *block, snapshot);
  }
  if (after == PromptAfter::Clear) ClearPromptLine(con);
}

void BlockCommand(Session& s, bool marked) {
  if (!s.memory.CanAllocate(s.image.Bytes())) {
    ClearPromptLine(s.console);
    WritePipeLn(s.console, "|14Not Enough Memory to Do 'Blocking', Aborting.");
    return;
  }
  auto snapshot = std::make_unique<ImageBuffer>();
  BlockMode(s, *snapshot, marked);
  HideCursor(s.console);
  ViewPaintedOver(s);
}

}  // namespace vantorel
