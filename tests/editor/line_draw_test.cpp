#include "editor/line_draw.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/main_loop.h"
#include "editor/char_sets.h"
#include "editor/view_position.h"
#include "pc/cp437.h"
#include "support/script.h"

namespace vantorel::testing {
namespace {

struct Placed {
  int x, y;
  uint8_t ch;
};

struct Expected {
  int x, y;
  uint8_t ch;
  int attr = -1;  // -1: not checked
};

struct DrawCase {
  const char* name;
  int charSet;
  std::vector<Placed> before;  // drawn in attribute 0x0A
  int startX, startY;
  // The step taken before the first key, which decides how a piece with no neighbours bends: a
  // lone 0xC4 left by Down becomes 0xDA after Left but 0xBF after Right.
  Direction lastDirection;
  std::vector<KeyCode> keys;
  std::vector<Expected> after;
  bool changes = true;  // false: the image and Modified stay as they were
};

using D = Direction;

constexpr uint8_t kBlank = ' ';
// Differs from the 0x0A of the starting cells, so an attribute check can tell the cell a step
// draws, which takes this colour, from the cell it leaves, which may change its character but
// keeps its colour.
constexpr uint8_t kDrawAttr = 0x1E;

// Both ends are included, so Row(5, 8, 12, ch) gives five cells, and from > to gives none. The
// fixed coordinate comes first, here the row and in Column the column.
std::vector<Placed> Row(int y, int from, int to, uint8_t ch) {
  std::vector<Placed> cells;
  for (int x = from; x <= to; ++x) cells.push_back({x, y, ch});
  return cells;
}

std::vector<Placed> Column(int x, int from, int to, uint8_t ch) {
  std::vector<Placed> cells;
  for (int y = from; y <= to; ++y) cells.push_back({x, y, ch});
  return cells;
}

// Ten steps that end where they began: from (10, 5) right to column 13, down to row 7, left to
// column 10 and up to row 5.
const std::vector<KeyCode> kRectangle = {Right, Right, Right, Down, Down, Left, Left, Left, Up, Up};

// The rectangle over columns 10..13, rows 5..7: corners, horizontal and vertical piece.
std::vector<Expected> Rectangle(uint8_t topLeft, uint8_t topRight, uint8_t bottomLeft,
                                uint8_t bottomRight, uint8_t horizontal, uint8_t vertical) {
  return {{10, 5, topLeft},    {11, 5, horizontal}, {12, 5, horizontal}, {13, 5, topRight},
          {10, 6, vertical},   {11, 6, kBlank},     {12, 6, kBlank},     {13, 6, vertical},
          {10, 7, bottomLeft}, {11, 7, horizontal}, {12, 7, horizontal}, {13, 7, bottomRight}};
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// DrawCase. Failures then show the case's name instead of a dump of its bytes.
void PrintTo(const DrawCase& c, std::ostream* os) { *os << c.name; }

class LineDrawTest : public ::testing::TestWithParam<DrawCase> {};

TEST_P(LineDrawTest, ArrowKeysDrawJoinedBoxLines) {
  const DrawCase& c = GetParam();
  ScriptedSession t;
  EditorState& e = t.s.state;
  for (const Placed& p : c.before) t.s.image.At(p.x, p.y) = Cell{p.ch, 0x0A};
  // Copied after the starting cells are painted and before any key, so the comparison at the end
  // covers every cell that the keys could have changed.
  const ImageBuffer original = t.s.image;
  e.LineDrawMode = true;
  e.CharSet = c.charSet;
  e.CurrentAttr = kDrawAttr;
  e.CursorX = c.startX;
  e.CursorY = c.startY;
  // The view shows 23 rows, so 178 is the top that puts row 200 on the last one: 200 - 178 + 1 =
  // 23. A case must start in rows 1..23 or 178..200; row 100 would get screen row -77.
  e.TopLine = c.startY <= 23 ? 1 : 178;
  e.ScreenRow = c.startY - e.TopLine + 1;
  e.LastDirection = c.lastDirection;
  // Set to a nonzero row here, so that finding 0 after the keys proves that drawing reset it.
  e.DrawnTop = e.TopLine;

  // Each key acts on the cursor and direction that the one before it left, so the order within a
  // case matters.
  for (KeyCode k : c.keys) DispatchKey(t.s, k);

  for (const Expected& x : c.after) {
    const Cell& cell = t.s.image.At(x.x, x.y);
    EXPECT_EQ(int(cell.Char), int(x.ch))
        << std::hex << "cell (" << std::dec << x.x << ", " << x.y << ")";
    if (x.attr >= 0) {
      EXPECT_EQ(int(cell.Attr), x.attr) << "attribute of (" << x.x << ", " << x.y << ")";
    }
  }
  if (c.changes) {
    EXPECT_TRUE(e.Modified);
    EXPECT_EQ(e.DrawnTop, 0);
  } else {
    EXPECT_TRUE(t.s.image == original);
    EXPECT_FALSE(e.Modified);
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Examples, LineDrawTest,
    ::testing::Values(
        // A line started on a blank cell begins there.
        DrawCase{"RightRight", 1, {}, 10, 5, D::None, {Right, Right},
                 {{9, 5, kBlank}, {10, 5, 0xC4, kDrawAttr}, {11, 5, 0xC4, kDrawAttr},
                  {12, 5, 0xC4}, {13, 5, kBlank}}},
        DrawCase{"RightRightDownTurnsTheEndIntoACorner", 1, {}, 10, 5, D::None,
                 {Right, Right, Down}, {{11, 5, 0xC4}, {12, 5, 0xBF}, {12, 6, 0xB3}}},
        DrawCase{"DownRight", 1, {}, 10, 5, D::None, {Down, Right}, {{10, 6, 0xC0}, {11, 6, 0xC4}}},
        DrawCase{"UpRight", 1, {}, 10, 5, D::None, {Up, Right}, {{10, 4, 0xDA}, {11, 4, 0xC4}}},

        // Closed rectangles: the stroke closes the corner where it started.
        DrawCase{"RectangleSingle", 1, {}, 10, 5, D::None, kRectangle,
                 Rectangle(0xDA, 0xBF, 0xC0, 0xD9, 0xC4, 0xB3)},
        DrawCase{"RectangleDouble", 2, {}, 10, 5, D::None, kRectangle,
                 Rectangle(0xC9, 0xBB, 0xC8, 0xBC, 0xCD, 0xBA)},
        DrawCase{"RectangleDoubleHorizontal", 3, {}, 10, 5, D::None, kRectangle,
                 Rectangle(0xD5, 0xB8, 0xD4, 0xBE, 0xCD, 0xB3)},
        DrawCase{"RectangleDoubleVertical", 4, {}, 10, 5, D::None, kRectangle,
                 Rectangle(0xD6, 0xB7, 0xD3, 0xBD, 0xC4, 0xBA)},
        DrawCase{"SetsAbove4DrawSingle", 9, {}, 10, 5, D::None, kRectangle,
                 Rectangle(0xDA, 0xBF, 0xC0, 0xD9, 0xC4, 0xB3)},

        // Tees and crosses.
        DrawCase{"UpIntoALineMakesATee", 1, Row(5, 8, 12, 0xC4), 10, 7, D::None, {Up, Up},
                 {{10, 6, 0xB3}, {10, 5, 0xC2, kDrawAttr}, {9, 5, 0xC4, 0x0A},
                  {11, 5, 0xC4, 0x0A}}},
        DrawCase{"DoubleDownThroughASingleLineMakesACross", 2, Row(5, 8, 12, 0xC4), 10, 3, D::None,
                 {Down, Down, Down},
                 {{10, 4, 0xBA}, {10, 5, 0xD7}, {10, 6, 0xBA}, {10, 7, kBlank}}},
        DrawCase{"RightAcrossAVerticalLine", 1, Column(10, 3, 7, 0xB3), 8, 5, D::None,
                 {Right, Right, Right},
                 {{9, 5, 0xC4}, {10, 5, 0xC5}, {11, 5, 0xC4}, {10, 4, 0xB3}, {10, 6, 0xB3}}},
        DrawCase{"ACornerExtendedBecomesATee", 1, {{9, 5, 0xC4}, {10, 5, 0xBF}, {10, 6, 0xB3}},
                 10, 5, D::Left, {Right}, {{10, 5, 0xC2, 0x0A}, {11, 5, 0xC4, kDrawAttr}}},
        DrawCase{"AStraightPieceJoinedOnBothSidesIsNotTurned", 1, Row(5, 9, 11, 0xC4), 10, 5,
                 D::Right, {Down}, {{10, 5, 0xC2}, {10, 6, 0xB3}}},
        DrawCase{"ALineJoinedOnOneSideTurnsTowardIt", 1, Row(5, 9, 10, 0xC4), 10, 5, D::Down, {Up},
                 {{10, 5, 0xD9}, {10, 4, 0xB3}}},

        // Lone pieces turn by the direction the cursor last came from.
        DrawCase{"LoneHorizontalDownBeforeAnyStep", 1, {{10, 5, 0xC4}}, 10, 5, D::None, {Down},
                 {{10, 5, 0xDA, 0x0A}, {10, 6, 0xB3}}},
        DrawCase{"LoneHorizontalDownAfterLeft", 1, {{10, 5, 0xC4}}, 10, 5, D::Left, {Down},
                 {{10, 5, 0xDA}, {10, 6, 0xB3}}},
        DrawCase{"LoneHorizontalDownAfterRight", 1, {{10, 5, 0xC4}}, 10, 5, D::Right, {Down},
                 {{10, 5, 0xBF}, {10, 6, 0xB3}}},
        DrawCase{"LoneHorizontalDownAfterDown", 1, {{10, 5, 0xC4}}, 10, 5, D::Down, {Down},
                 {{10, 5, 0xC2}, {10, 6, 0xB3}}},
        DrawCase{"LoneHorizontalDownAfterUp", 1, {{10, 5, 0xC4}}, 10, 5, D::Up, {Down},
                 {{10, 5, 0xC2}, {10, 6, 0xB3}}},
        DrawCase{"LoneHorizontalUpAfterLeft", 1, {{10, 5, 0xC4}}, 10, 5, D::Left, {Up},
                 {{10, 5, 0xC0}, {10, 4, 0xB3}}},
        DrawCase{"LoneHorizontalUpAfterRight", 1, {{10, 5, 0xC4}}, 10, 5, D::Right, {Up},
                 {{10, 5, 0xD9}, {10, 4, 0xB3}}},
        DrawCase{"LoneVerticalRightBeforeAnyStep", 1, {{10, 5, 0xB3}}, 10, 5, D::None, {Right},
                 {{10, 5, 0xDA}, {11, 5, 0xC4}}},
        DrawCase{"LoneVerticalRightAfterUp", 1, {{10, 5, 0xB3}}, 10, 5, D::Up, {Right},
                 {{10, 5, 0xDA}, {11, 5, 0xC4}}},
        DrawCase{"LoneVerticalRightAfterDown", 1, {{10, 5, 0xB3}}, 10, 5, D::Down, {Right},
                 {{10, 5, 0xC0}, {11, 5, 0xC4}}},
        DrawCase{"LoneVerticalRightAfterRight", 1, {{10, 5, 0xB3}}, 10, 5, D::Right, {Right},
                 {{10, 5, 0xC3}, {11, 5, 0xC4}}},
        DrawCase{"LoneVerticalLeftAfterUp", 1, {{10, 5, 0xB3}}, 10, 5, D::Up, {Left},
                 {{10, 5, 0xBF}, {9, 5, 0xC4}}},
        DrawCase{"LoneVerticalLeftAfterDown", 1, {{10, 5, 0xB3}}, 10, 5, D::Down, {Left},
                 {{10, 5, 0xD9}, {9, 5, 0xC4}}},
        // The turned piece keeps the stroke it already had on its own axis.
        DrawCase{"LoneDoubleHorizontalTurnedByASingleStroke", 1, {{10, 5, 0xCD}}, 10, 5, D::Left,
                 {Down}, {{10, 5, 0xD5}, {10, 6, 0xB3}}},

        // Restyling along a line, and what is not a box character.
        DrawCase{"SingleAlongADoubleLine", 1, Row(5, 8, 14, 0xCD), 10, 5, D::Right, {Right},
                 {{9, 5, 0xCD}, {10, 5, 0xC4, 0x0A}, {11, 5, 0xC4, kDrawAttr}, {12, 5, 0xCD}}},
        DrawCase{"DoubleAlongASingleLine", 2, Row(5, 8, 14, 0xC4), 10, 5, D::Right, {Right},
                 {{9, 5, 0xC4}, {10, 5, 0xCD}, {11, 5, 0xCD}, {12, 5, 0xC4}}},
        DrawCase{"ALetterBecomesALineInTheCurrentColour", 1, {{11, 5, 'A'}}, 10, 5, D::None,
                 {Right}, {{10, 5, 0xC4}, {11, 5, 0xC4, kDrawAttr}}},
        DrawCase{"ALetterUnderTheCursorGivesWayToTheStroke", 1, {{10, 5, 'A'}}, 10, 5, D::None,
                 {Down}, {{10, 5, 0xB3, kDrawAttr}, {10, 6, 0xB3}}},

        // Nothing changes when the target lies outside the image.
        DrawCase{"LeftAtColumn1", 1, {{1, 5, 0xB3}}, 1, 5, D::None, {Left}, {{1, 5, 0xB3}}, false},
        DrawCase{"RightAtColumn80", 1, {{80, 5, 0xB3}}, 80, 5, D::None, {Right}, {{80, 5, 0xB3}},
                 false},
        DrawCase{"UpAtRow1", 1, {{10, 1, 0xC4}}, 10, 1, D::None, {Up}, {{10, 1, 0xC4}}, false},
        DrawCase{"DownAtRow200", 1, {{10, 200, 0xC4}}, 10, 200, D::None, {Down}, {{10, 200, 0xC4}},
                 false},
        // Neighbours outside the image count as blank.
        DrawCase{"AlongTheTopRow", 1, {}, 1, 1, D::None, {Right, Down},
                 {{2, 1, 0xBF}, {2, 2, 0xB3}}}),
    [](const auto& p) { return std::string(p.param.name); });
// clang-format on

TEST(ClassifyBoxChar, SharedCharactersCountAsTheLaterSet) {
  // The expected shapes show the bits: 0x01 is an arm to the left, 0x02 down, 0x04 right and 0x08
  // up, while 0x10 marks the horizontal axis as double and 0x20 the vertical one. The corner 0xDA
  // reaches right and down, hence 0x06.
  struct Case {
    uint8_t ch, set, key, shape;
  };
  // 0xC4 is in set 1 and in set 4 and counts as set 4, so its shape is 0x25: both horizontal arms
  // plus the double vertical mark, although it has no vertical arm. What is no box character gives
  // zero in all three fields.
  const Case cases[] = {
      {0xDA, 1, 1, 0x06}, {0xC4, 4, 5, 0x25}, {0xCD, 3, 5, 0x15}, {0xB3, 3, 6, 0x1A},
      {0xBA, 4, 6, 0x2A}, {0xCE, 5, 2, 0x3F}, {0xD8, 5, 3, 0x1F}, {0xCB, 2, 10, 0x37},
      {0xE8, 0, 0, 0},    {'A', 0, 0, 0},     {0x00, 0, 0, 0},
  };
  for (const Case& c : cases) {
    const BoxClass got = ClassifyBoxChar(c.ch);
    EXPECT_EQ(int(got.Set), c.set) << std::hex << int(c.ch);
    EXPECT_EQ(int(got.Key), c.key) << std::hex << int(c.ch);
    EXPECT_EQ(int(got.Shape), c.shape) << std::hex << int(c.ch);
  }
}

// Every box character comes back from its own shape.
TEST(BoxCharFor, InvertsClassifyBoxChar) {
  for (int set = 1; set <= 5; ++set)
    for (int key = 1; key <= (set == 5 ? 4 : 10); ++key) {
      const uint8_t ch = kBuiltInCharSets[set - 1][key - 1];
      EXPECT_EQ(int(BoxCharFor(ClassifyBoxChar(ch).Shape)), int(ch))
          << "set " << set << " key " << key;
    }
}

TEST(ExtendShape, JoinsTheDirectionAndRestylesOnlyItsAxis) {
  struct Case {
    uint8_t bit, shape;
    int style;
    uint8_t result;
  };
  // An empty shape gets both arms of the axis, so 0x04 on 0x00 gives 0x05; any other shape gains
  // just the arm asked for, so 0x04 on 0x2A gives 0x2E. The style touches the mark of that axis
  // alone: going down from 0x35 in style 1 drops 0x20, keeps 0x10 and adds 0x02, which makes 0x17.
  const Case cases[] = {
      {0x04, 0x00, 1, 0x05}, {0x02, 0x00, 1, 0x0A}, {0x08, 0x00, 2, 0x2A}, {0x01, 0x00, 3, 0x15},
      {0x01, 0x00, 4, 0x05}, {0x04, 0x2A, 1, 0x2E}, {0x02, 0x35, 1, 0x17}, {0x02, 0x15, 4, 0x37},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(int(ExtendShape(c.bit, c.shape, c.style)), int(c.result))
        << std::hex << int(c.bit) << " " << int(c.shape) << " style " << c.style;
  }
}

TEST(LineStyle, FollowsCharSetOneToFourElseSingle) {
  ScriptedSession t;
  // Indexed by the set number itself. The entry at 0 is a filler that the loop, starting at 1,
  // does not read.
  const int expected[] = {0, 1, 2, 3, 4, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  for (int set = 1; set <= 15; ++set) {
    t.s.state.CharSet = set;
    EXPECT_EQ(LineStyle(t.s), expected[set]) << "set " << set;
  }
}

// The code points of UTF-8 text (of at most three bytes each).
std::u32string Utf8Codes(const std::string& text) {
  std::u32string codes;
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<uint8_t>(text[i]);
    const size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : 3;
    char32_t code = length == 1 ? lead : length == 2 ? lead & 0x1F : lead & 0x0F;
    for (size_t k = 1; k < length; ++k)
      code = (code << 6) | (static_cast<uint8_t>(text[i + k]) & 0x3F);
    codes += code;
    i += length;
  }
  return codes;
}

// The screens strokes leave, typed with the arrows or dragged with the mouse, each from the
// cell where it starts: rows 1..5, columns 1..7 of the image, "." for a blank cell.
TEST(LineDraw, StrokesLeaveTheseScreens) {
  struct Stroke {
    const char* name;
    int charSet;
    std::vector<std::string> before;
    int startX, startY;
    std::vector<KeyCode> keys;        // arrows from the start
    std::vector<ImagePlace> dragged;  // or a drag from the start through these cells
    std::vector<std::string> after;
  };
  const std::vector<std::string> blank(5, ".......");
  const Stroke strokes[] = {
      {"an L",
       1,
       blank,
       2,
       1,
       {Down, Down, Right, Right},
       {},
       {".│.....", ".│.....", ".└──...", ".......", "......."}},
      {"a double line down from row 1",
       2,
       blank,
       3,
       1,
       {Down, Down, Down},
       {},
       {"..║....", "..║....", "..║....", "..║....", "......."}},
      {"a closed box",
       1,
       blank,
       2,
       2,
       {Right, Right, Right, Down, Down, Left, Left, Left, Up, Up},
       {},
       {".......", ".┌──┐..", ".│..│..", ".└──┘..", "......."}},
      {"a cross over an existing line",
       1,
       {".......", "...│...", "...│...", "...│...", "......."},
       1,
       3,
       {Right, Right, Right, Right},
       {},
       {".......", "...│...", "───┼─..", "...│...", "......."}},
      {"a double over a single",
       2,
       {".......", ".......", "───────", ".......", "......."},
       4,
       1,
       {Down, Down, Down, Down},
       {},
       {"...║...", "...║...", "───╫───", "...║...", "...║..."}},
      {"a dragged box",
       1,
       blank,
       2,
       2,
       {},
       {{5, 2}, {5, 4}, {2, 4}, {2, 2}},
       {".......", ".┌──┐..", ".│..│..", ".└──┘..", "......."}},
  };
  for (const Stroke& stroke : strokes) {
    ScriptedSession t;
    for (int y = 1; y <= 5; ++y) {
      int x = 1;
      for (const char32_t code : Utf8Codes(stroke.before[y - 1]))
        t.s.image.At(x++, y) = Cell{code == '.' ? uint8_t{' '} : *Cp437FromUnicode(code), 0x07};
    }
    t.s.state.LineDrawMode = true;
    t.s.state.CharSet = stroke.charSet;
    MoveCursorTo(t.s, stroke.startX, stroke.startY);
    for (KeyCode k : stroke.keys) DispatchKey(t.s, k);
    if (!stroke.dragged.empty()) {
      t.keys.Mouse(MouseAction::Press, stroke.startX, stroke.startY);
      for (const ImagePlace& to : stroke.dragged) t.keys.Mouse(MouseAction::Drag, to.X, to.Y);
      t.keys.Mouse(MouseAction::Release, stroke.dragged.back().X, stroke.dragged.back().Y);
      while (!t.keys.Empty()) DispatchKey(t.s, t.console.ReadKeyCode());
    }
    for (int y = 1; y <= 5; ++y) {
      std::string row;
      for (int x = 1; x <= 7; ++x) {
        const uint8_t ch = t.s.image.At(x, y).Char;
        if (ch == ' ')
          row += '.';
        else
          AppendUtf8(row, Cp437Glyph(ch));
      }
      EXPECT_EQ(row, stroke.after[y - 1]) << stroke.name << ", row " << y;
    }
  }
}

}  // namespace
}  // namespace vantorel::testing

namespace vantorel::testing {
namespace {

// The F-keys' sets 1..5 of one's own change nothing of what line drawing draws or joins.
TEST(LineDraw, KeepsItsOwnPiecesWhenTheSetsAreChanged) {
  ScriptedSession t;
  for (auto& set : t.s.config.CharSets) set.fill('x');
  EditorState& e = t.s.state;
  e.LineDrawMode = true;
  e.CharSet = 2;
  e.CursorX = 10;
  e.CursorY = 5;
  for (KeyCode k : kRectangle) DispatchKey(t.s, k);
  for (const Expected& x : Rectangle(0xC9, 0xBB, 0xC8, 0xBC, 0xCD, 0xBA))
    EXPECT_EQ(int(t.s.image.At(x.x, x.y).Char), int(x.ch)) << x.x << ", " << x.y;
}

TEST(StyledBoxChar, JoinsTheDirectionsInTheStyle) {
  EXPECT_EQ(StyledBoxChar(0x06, 1), 0xDA);  // right and down
  EXPECT_EQ(StyledBoxChar(0x05, 2), 0xCD);  // left and right
  EXPECT_EQ(StyledBoxChar(0x0F, 3), 0xD8);  // the cross
  EXPECT_EQ(StyledBoxChar(0x0A, 4), 0xBA);  // up and down
  EXPECT_EQ(StyledBoxChar(0x04, 1), ' ');   // one direction is no piece
  EXPECT_EQ(StyledBoxChar(0x00, 2), ' ');
}

}  // namespace
}  // namespace vantorel::testing
