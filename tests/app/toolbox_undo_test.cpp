// Each tool of the toolbox is one undo step, undone and redone whole.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/main_loop.h"
#include "editor/view_position.h"
#include "support/script.h"

namespace vantorel::testing {
namespace {

TEST(ToolboxUndo, EachToolIsOneStep) {
  struct Case {
    const char* name;
    std::vector<KeyCode> keys;
  };
  const Case cases[] = {
      {"fill", {Alt('G'), Char('b'), Char('#')}},
      {"fill in the half-block brush", {Alt('K'), Alt('G')}},
      {"fill in mirror mode", {Alt('N'), Alt('G'), Char('c'), Char('%')}},
      {"rectangle", {Alt('R'), Space, Right, Right, Down, Space, Char('r'), Char('o'), Enter}},
      {"line-draw rectangle",
       {Alt('M'), Alt('R'), Space, Right, Down, Space, Char('r'), Char('o')}},
      {"half-block ellipse", {Alt('K'), Alt('R'), Space, Right, Down, Space, Char('e'), Char('f')}},
      {"a shading stroke", {Alt('D'), Tab, Right, Right, Down}},
      {"a shade", {Alt('D'), Space}},
      {"mirrored typing", {Alt('N'), Char('a'), Char('b'), Char('(')}},
      {"mirrored line drawing", {Alt('N'), Alt('M'), Right, Down, Left}},
      {"flip", {Alt('B'), Space, Right, Down, Space, Char('x'), Char('h')}},
      {"replace colour",
       {Alt('B'), Space, Right, Space, Char('r'), Char('f'), Char('7'), Enter, Enter, Char('9'),
        Enter, Enter}},
      {"transparent copy", {Alt('B'), Space, Right, Space, Char('c'), Char('t'), Down, Enter}},
      {"under copy in mirror mode",
       {Alt('N'), Alt('B'), Space, Right, Space, Char('c'), Char('u'), Down, Enter}},
  };
  for (const Case& c : cases) {
    ScriptedSession t;
    for (int x = 1; x <= 6; ++x) t.s.image.At(x, 2) = Cell{static_cast<uint8_t>('a' + x), 0x07};
    t.s.image.At(2, 3) = Cell{'q', 0x17};
    MoveCursorTo(t.s, 2, 2);
    t.s.undo.Reset(t.s.image);  // as loaded
    const ImageBuffer before = t.s.image;
    t.keys.Type(c.keys);
    while (!t.keys.Empty()) MainLoopPass(t.s);
    const ImageBuffer after = t.s.image;
    EXPECT_NE(after, before) << c.name;
    EXPECT_EQ(t.s.undo.Steps(), 1u) << c.name;
    DispatchKey(t.s, Ctrl('Z'));
    EXPECT_EQ(t.s.image, before) << c.name;
    EXPECT_FALSE(t.s.state.Modified) << c.name;
    DispatchKey(t.s, Ctrl('Y'));
    EXPECT_EQ(t.s.image, after) << c.name;
  }
}

}  // namespace
}  // namespace vantorel::testing
