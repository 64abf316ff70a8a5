#include "editor/mirror_mode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/main_loop.h"
#include "editor/half_block.h"
#include "editor/status_line.h"
#include "editor/view_position.h"
#include "support/script.h"

namespace vantorel::testing {
namespace {

struct MirrorMode : ::testing::Test {
  ScriptedSession t;
  MirrorMode() {
    t.s.state.CurrentAttr = 0x1E;
    DispatchKey(t.s, Alt('N'));
  }
  void Keys(const std::vector<KeyCode>& keys) {
    for (KeyCode k : keys) DispatchKey(t.s, k);
  }
  std::string Text(int y, int x1, int x2) const {
    std::string row;
    for (int x = x1; x <= x2; ++x) row += static_cast<char>(t.s.image.At(x, y).Char);
    return row;
  }
  void Put(int x, int y, std::string_view text) {
    for (char c : text) t.s.image.At(x++, y) = Cell{static_cast<uint8_t>(c), 0x07};
  }
};

TEST_F(MirrorMode, TypingIsMirroredWithItsCharactersTurned) {
  MoveCursorTo(t.s, 3, 2);
  Keys({Char('a'), Char('('), Char('>'), Char('/')});
  EXPECT_EQ(Text(2, 3, 6), "a(>/");
  EXPECT_EQ(Text(2, 75, 78), "\\<)a");
  EXPECT_EQ(t.s.image.At(78, 2).Attr, 0x1E);
  EXPECT_EQ(t.s.state.CursorX, 7);  // the cursor goes on as ever
  EXPECT_EQ(t.s.undo.Steps(), 1u);  // one run of typing, both sides
  DispatchKey(t.s, Ctrl('Z'));
  EXPECT_EQ(Text(2, 1, 80), std::string(80, ' '));
}

TEST_F(MirrorMode, TheCentreColumnOfAnOddWidthIsTypedOnce) {
  t.s.image.Resize(81, 200, t.s.BlankCell());
  MoveCursorTo(t.s, 41, 1);
  Keys({Char('('), Char('b')});
  EXPECT_EQ(Text(1, 40, 42), "b(b");  // 40 mirrors 42
}

TEST_F(MirrorMode, DeleteAndInsertShiftEachHalfTowardsTheCentre) {
  Put(1, 1, "abc");
  Put(78, 1, "cba");
  MoveCursorTo(t.s, 1, 1);
  DispatchKey(t.s, key::Delete);
  EXPECT_EQ(Text(1, 1, 3), "bc ");
  EXPECT_EQ(Text(1, 78, 80), " cb");
  DispatchKey(t.s, key::Insert);
  DispatchKey(t.s, Char('x'));
  EXPECT_EQ(Text(1, 1, 3), "xbc");
  EXPECT_EQ(Text(1, 78, 80), "cbx");
  EXPECT_EQ(Text(1, 4, 77), std::string(74, ' '));
}

TEST_F(MirrorMode, BackspaceIsMirrored) {
  Put(1, 3, "ab");
  Put(79, 3, "ba");
  MoveCursorTo(t.s, 3, 3);
  DispatchKey(t.s, Backspace);
  EXPECT_EQ(Text(3, 1, 2), "a ");
  EXPECT_EQ(Text(3, 79, 80), " a");
}

TEST_F(MirrorMode, LineDrawingIsMirrored) {
  MoveCursorTo(t.s, 3, 2);
  Keys({Alt('M'), Right, Right, Down});
  EXPECT_EQ(Text(2, 3, 5), "\xC4\xC4\xBF");  // ──┐, the blank start cell included
  EXPECT_EQ(t.s.image.At(5, 3).Char, 0xB3);
  EXPECT_EQ(Text(2, 76, 78), "\xDA\xC4\xC4");
  EXPECT_EQ(t.s.image.At(76, 3).Char, 0xB3);
  EXPECT_EQ(t.s.undo.Steps(), 1u);
}

TEST_F(MirrorMode, ColourDrawingIsMirrored) {
  Put(1, 1, "abcd");
  Put(77, 1, "dcba");
  MoveCursorTo(t.s, 2, 1);
  Keys({Alt('-'), Right});
  EXPECT_EQ(t.s.image.At(3, 1), (Cell{'c', 0x1E}));
  EXPECT_EQ(t.s.image.At(78, 1), (Cell{'c', 0x1E}));
  EXPECT_EQ(t.s.image.At(79, 1), (Cell{'b', 0x07}));
}

TEST_F(MirrorMode, TheBrushesAreMirrored) {
  MoveCursorTo(t.s, 5, 4);
  t.s.state.CurrentAttr = 0x04;
  Keys({Alt('K'), Space, Tab, Right});
  EXPECT_EQ(ReadHalves(t.s.image.At(76, 4), false), (Halves{4, 0}));
  EXPECT_EQ(ReadHalves(t.s.image.At(75, 4), false), (Halves{4, 0}));
  EXPECT_EQ(t.s.image.At(76, 4), t.s.image.At(5, 4));
  Keys({Tab, Alt('D'), Down, Space, Space});
  EXPECT_EQ(t.s.image.At(6, 5).Char, 0xB1);
  EXPECT_EQ(t.s.image.At(75, 5).Char, 0xB1);
}

TEST_F(MirrorMode, TheStatusLineMarksIt) {
  WriteStatusLine(t.s);
  EXPECT_EQ(t.Row(25).substr(8, 2), " \x1D");
  EXPECT_EQ(t.Row(25).substr(10, 5), "Color");  // the other fields stay
  DispatchKey(t.s, Alt('N'));
  EXPECT_FALSE(t.s.state.MirrorMode);
  WriteStatusLine(t.s);
  EXPECT_EQ(t.Row(25).substr(8, 2), "  ");
}

TEST(MirrorCells, MirroredPointsLeaveOutThoseMirroredOntoTheShape) {
  // Width 5: column 3 is its own mirror; (2, 1) mirrors onto (4, 1), which is drawn.
  const std::vector<Point> points = {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {2, 2}};
  EXPECT_EQ(MirroredPoints(points, 5), (std::vector<Point>{{5, 1}, {4, 2}}));
}

}  // namespace
}  // namespace vantorel::testing
