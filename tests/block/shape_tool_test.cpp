#include "block/shape_tool.h"

#include "block/block_fixture.h"
#include "editor/half_block.h"

namespace vantorel::testing {
namespace {

struct ShapeTool : BlockTest {
  ShapeTool() { t.s.state.CurrentAttr = 0x1E; }
  void Run(const std::vector<KeyCode>& keys) {
    t.keys.Type(keys);
    ShapesCommand(t.s);
    EXPECT_TRUE(t.keys.Empty()) << t.keys.Remaining() << " keys left";
  }
};

TEST_F(ShapeTool, ThePromptsInTurn) {
  PlaceCursor(3, 3, 1);
  struct Step {
    std::vector<KeyCode> keys;
    const char* prompt;
  };
  const Step steps[] = {
      {{}, "Move to the shape's first corner and press [Space].  [ESC] Aborts"},
      {{Space}, "Move to the shape's second corner and press [Space].  [ESC] Aborts"},
      {{Space, Left, Up, Space}, "R)ectangle E)llipse L)ine"},
      {{Space, Space, Char('e')}, "O)utline F)illed"},
      {{Space, Space, Char('r'), Char('o')}, "Character to Draw With (Enter for \xDB) :"},
  };
  for (const Step& step : steps) {
    PlaceCursor(3, 3, 1);
    t.keys.Type(step.keys);
    EXPECT_THROW(ShapesCommand(t.s), ScriptExhausted);
    EXPECT_EQ(t.RowTrimmed(24), step.prompt);
  }
  // While marking, the shape's box shows highlighted, whichever way it runs.
  PlaceCursor(6, 5, 1);
  t.keys.Type({Space, Left, Left, Up});
  EXPECT_THROW(ShapesCommand(t.s), ScriptExhausted);
  EXPECT_EQ(Highlighted().Bounds, (BlockRect{4, 4, 6, 5}));
}

TEST_F(ShapeTool, EachShapeInTheCurrentColour) {
  struct Case {
    const char* name;
    std::vector<KeyCode> keys;  // after the corners (2, 2) and (6, 4)
    std::vector<std::string> rows;
  };
  const Case cases[] = {
      {"outline rectangle", {Char('r'), Char('o'), Char('#')}, {"#####", "#   #", "#####"}},
      {"filled rectangle", {Char('R'), Char('F'), Char('#')}, {"#####", "#####", "#####"}},
      {"outline ellipse", {Char('e'), Char('o'), Char('#')}, {" ### ", "#   #", " ### "}},
      {"filled ellipse, Enter for the full block",
       {Char('e'), Char('f'), Enter},
       {" \xDB\xDB\xDB ", "\xDB\xDB\xDB\xDB\xDB", " \xDB\xDB\xDB "}},
      {"line", {Char('l'), Char('*')}, {"*    ", " **  ", "   **"}},
  };
  for (const Case& c : cases) {
    t.s.image.Fill(t.s.BlankCell());
    PlaceCursor(2, 2, 1);
    std::vector<KeyCode> keys = MarkKeys(2, 2, 6, 4);
    keys.insert(keys.end(), c.keys.begin(), c.keys.end());
    Run(keys);
    for (int y = 2; y <= 4; ++y) EXPECT_EQ(Text(y, 2, 6), c.rows[y - 2]) << c.name;
    EXPECT_EQ(Text(1, 1, 8), "        ") << c.name;
    for (int y = 2; y <= 4; ++y) {
      for (int x = 2; x <= 6; ++x) {
        if (c.rows[y - 2][x - 2] != ' ') {
          EXPECT_EQ(t.s.image.At(x, y).Attr, 0x1E) << c.name;
        }
      }
    }
    EXPECT_TRUE(t.s.state.Modified) << c.name;
  }
}

TEST_F(ShapeTool, TheSecondCornerMayLieInAnyDirection) {
  PlaceCursor(6, 4, 1);
  Run({Space, Left, Left, Left, Left, Up, Up, Space, Char('l'), Char('*')});
  // From (6, 4) to (2, 2): the line breaks its ties from its own start.
  EXPECT_EQ(Text(4, 2, 6), "    *");
  EXPECT_EQ(Text(3, 2, 6), "  ** ");
  EXPECT_EQ(Text(2, 2, 6), "**   ");
  PlaceCursor(6, 8, 1);
  Run({Space, Left, Left, Space, Char('r'), Char('o'), Char('=')});  // a 3 x 1 rectangle
  EXPECT_EQ(Text(8, 3, 7), " === ");
}

TEST_F(ShapeTool, EscAtAnyStepDrawsNothing) {
  const ImageBuffer before = t.s.image;
  for (const std::vector<KeyCode>& keys :
       std::vector<std::vector<KeyCode>>{{Esc},
                                         {Space, Right, Esc},
                                         {Space, Right, Space, Esc},
                                         {Space, Right, Space, Char('e'), Esc},
                                         {Space, Right, Space, Char('e'), Char('o'), Esc}}) {
    PlaceCursor(3, 3, 1);
    Run(keys);
    EXPECT_EQ(t.s.image, before);
    EXPECT_FALSE(t.s.state.Modified);
  }
}

TEST_F(ShapeTool, ALineDrawRectangleJoinsTheLinesItMeets) {
  // A horizontal line through rows 3's columns 1..10.
  Put(1, 3, std::string(10, '\xC4'));
  t.s.state.LineDrawMode = true;
  t.s.state.CharSet = 2;  // double lines
  PlaceCursor(3, 2, 1);
  Run({Space, Right, Right, Right, Down, Down, Space, Char('r'), Char('o')});
  EXPECT_EQ(Text(2, 1, 8), "  \xC9\xCD\xCD\xBB  ");
  EXPECT_EQ(Text(3, 1, 8), "\xC4\xC4\xD7\xC4\xC4\xD7\xC4\xC4");  // ╫: single across, double down
  EXPECT_EQ(Text(4, 1, 8), "  \xC8\xCD\xCD\xBC  ");
  // A filled rectangle in line-draw mode still asks for its character.
  PlaceCursor(20, 2, 1);
  Run({Space, Right, Space, Char('r'), Char('f'), Char('o')});
  EXPECT_EQ(Text(2, 20, 21), "oo");
}

TEST_F(ShapeTool, TheHalfBlockBrushDrawsInHalfCells) {
  t.s.state.HalfBlockMode = true;
  t.s.state.CurrentAttr = 0x0C;
  t.s.image.Fill(Cell{' ', 0x00});
  PlaceCursor(2, 2, 1);
  Run({Space, Right, Right, Right, Right, Down, Space, Char('e'), Char('o')});
  // A 5 x 4 box of halves over rows 2..3: its outline ellipse.
  auto halves = [&](int x, int y) { return ReadHalves(t.s.image.At(x, y), false); };
  EXPECT_EQ(halves(2, 2), (Halves{0, 12}));
  EXPECT_EQ(halves(4, 2), (Halves{12, 0}));
  EXPECT_EQ(halves(4, 3), (Halves{0, 12}));
  EXPECT_EQ(halves(2, 3), (Halves{12, 0}));
  // A line from the upper half of its first row to the lower half of its last.
  PlaceCursor(10, 5, 1);
  Run({Space, Down, Space, Char('l')});
  EXPECT_EQ(halves(10, 5), (Halves{12, 12}));
  EXPECT_EQ(halves(10, 6), (Halves{12, 12}));
}

TEST_F(ShapeTool, AMouseDragMarksTheCorners) {
  PlaceCursor(1, 1, 1);
  t.keys.Drag(4, 3, 8, 5);
  Run({Char('r'), Char('o'), Char('+')});
  EXPECT_EQ(Text(3, 4, 8), "+++++");
  EXPECT_EQ(Text(4, 4, 8), "+   +");
  EXPECT_EQ(Text(5, 4, 8), "+++++");
}

TEST_F(ShapeTool, MirrorModeDrawsTheShapeMirroredToo) {
  t.s.state.MirrorMode = true;
  PlaceCursor(2, 2, 1);
  Run({Space, Right, Right, Down, Space, Char('l'), Char('/')});
  EXPECT_EQ(Text(2, 2, 4), "/  ");
  EXPECT_EQ(Text(3, 2, 4), " //");
  EXPECT_EQ(Text(2, 77, 79), "  \\");
  EXPECT_EQ(Text(3, 77, 79), "\\\\ ");
  // A line-draw rectangle drawn again at the mirrored place joins as the first did.
  t.s.state.LineDrawMode = true;
  PlaceCursor(10, 10, 1);
  Run({Space, Right, Down, Space, Char('r'), Char('o')});
  EXPECT_EQ(Text(10, 70, 71), "\xDA\xBF");
  EXPECT_EQ(Text(11, 70, 71), "\xC0\xD9");
}

}  // namespace
}  // namespace vantorel::testing
