#include "block/block_fill.h"

#include <array>
#include <optional>

#include "block/block_keys.h"
#include "console/pipe_writer.h"
#include "console/prompts.h"
#include "editor/changes.h"
#include "editor/char_prompt.h"

namespace vantorel {

namespace {

struct Fill {
  uint8_t Key;
  bool TakesChar;
  Cell (*Apply)(Cell cell, uint8_t attr, uint8_t fillChar);
};

constexpr std::array<Fill, 5> kFills = {{
    {'A', false,
     [](Cell c, uint8_t attr, uint8_t) {
       return Cell{c.Char, attr};
     }},
    {'F', false,
     [](Cell c, uint8_t attr, uint8_t) {
       return Cell{c.Char, WithForeground(c.Attr, Foreground(attr))};
     }},
    {'K', false,
     [](Cell c, uint8_t attr, uint8_t) {
       // The reverse of F: the cell keeps its foreground and takes the rest from the current
       // attribute.
       return Cell{c.Char, WithForeground(attr, Foreground(c.Attr))};
     }},
    {'C', true,
     [](Cell c, uint8_t, uint8_t ch) {
       return Cell{ch, c.Attr};
     }},
    {'B', true,
     [](Cell, uint8_t attr, uint8_t ch) {
       return Cell{ch, attr};
     }},
}};

}  // namespace

PromptAfter FillBlock(Session& s, const BlockRect& block) {
  Console& con = s.console;
  WritePipe(con,
            "|14Block Fill Options:  |11A|14ttribute  |11F|14ore  |14bac|11K  "
            "|11C|14haracter  |11B|14oth  [|11ESC|14] : ");
  const uint8_t choice = ReadChoice(con, "AFKCB\x1b");
  ClearPromptLine(con);
  if (choice == chr::Esc) return PromptAfter::Clear;

  const Fill* fill = &kFills[0];
  for (const Fill& f : kFills) {
    if (f.Key == choice) fill = &f;
  }
  uint8_t fillChar = 0;
  if (fill->TakesChar) {
    WritePipe(con, "|14Please Type Fill Character to Use |07: |15");
    const std::optional<uint8_t> typed = ReadPromptChar(s);
    ClearPromptLine(con);
    if (!typed) return PromptAfter::Keep;
    fillChar = *typed;
  }
  for (int y = block.Y1; y <= block.Y2; ++y) {
    for (int x = block.X1; x <= block.X2; ++x) {
      Cell& cell = s.image.At(x, y);
      cell = fill->Apply(cell, s.state.CurrentAttr, fillChar);
    }
  }
  ImageRowsChanged(s, block.Y1, block.Y2);
  return PromptAfter::Clear;
}

}  // namespace vantorel
