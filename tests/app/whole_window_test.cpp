// The editor in a window larger than 80 x 25: the view takes the window's size, the prompt
// row and the status line its last two rows, and pages keep their 80 x 25 layout.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "app/main_loop.h"
#include "block/block_mode.h"
#include "editor/view_position.h"
#include "editor/view_size.h"
#include "menus/help_pages.h"
#include "pc/key_codes.h"
#include "support/pattern_image.h"
#include "support/script.h"

namespace vantorel::testing {
namespace {

struct WholeWindow : ::testing::Test {
  ScriptedSession t;
  EditorState& e = t.s.state;

  void UseImage(int width, int height) { UsePatternImage(t.s, width, height); }
  void Window(int cols, int rows) { t.display.size = {cols, rows}; }
  // One main-loop pass on a key that does nothing, which shows the screen.
  void Pass() {
    t.keys.Type(key::F(12));
    MainLoopPass(t.s);
  }
  void Press(KeyCode key) {
    DispatchKey(t.s, key);
    Pass();
  }
  // The image's cell (x, y), blank past its edge.
  Cell ImageCell(int x, int y) const {
    return t.s.image.Contains(x, y) ? t.s.image.At(x, y) : Cell{' ', 0x07};
  }
  // The screen's view cells are the image's from the view's origin on, blank past its edge.
  void ExpectViewShown() {
    ExpectViewShows([this](int x, int y) { return ImageCell(x, y); });
  }
  // The same, with `look` the cell each image place shows as.
  void ExpectViewShows(const std::function<Cell(int x, int y)>& look) {
    int wrong = 0;
    std::string first;
    for (int row = 1; row <= ViewRows(t.console); ++row) {
      for (int col = 1; col <= ViewCols(t.console); ++col) {
        const Cell cell = look(e.LeftColumn + col - 1, e.TopLine + row - 1);
        if (t.console.At(col, row) == ScreenCell{cell.Char, cell.Attr}) continue;
        if (wrong++ == 0) first = std::to_string(col) + "," + std::to_string(row);
      }
    }
    EXPECT_EQ(wrong, 0) << "first wrong cell at " << first;
    EXPECT_EQ(e.CursorY - e.TopLine + 1, e.ScreenRow);
    EXPECT_GE(e.ScreenRow, 1);
    EXPECT_LE(e.ScreenRow, ViewRows(t.console));
    EXPECT_LE(e.ScreenCol, ViewCols(t.console));
  }
};

TEST_F(WholeWindow, TheViewFillsTheWindowAndPagesMoveByItsRows) {
  Window(132, 50);
  UseImage(160, 1000);
  Pass();
  EXPECT_EQ(t.console.Size(), (ScreenSize{132, 50}));
  EXPECT_EQ(t.display.lastSize, (ScreenSize{132, 50}));
  EXPECT_EQ(ViewRows(t.console), 48);
  ExpectViewShown();
  EXPECT_EQ(t.Row(50).substr(0, 9), "(1  ,1   ") << "the status line on the last row";
  EXPECT_EQ(t.RowTrimmed(49), "Current File : None") << "the prompt row above it";

  Press(key::PgDn);
  EXPECT_EQ(e.CursorY, 49);
  Press(key::PgDn);
  EXPECT_EQ(e.CursorY, 97);
  EXPECT_EQ(e.TopLine, 50);
  ExpectViewShown();
  Press(key::PgUp);
  EXPECT_EQ(e.CursorY, 49);
  Press(key::CtrlPgDn);  // the last rows at the bottom of the view
  EXPECT_EQ(e.CursorY, 1000);
  EXPECT_EQ(e.TopLine, 1000 - 48 + 1);
  EXPECT_EQ(e.ScreenRow, 48);
  ExpectViewShown();
  Press(key::End);  // the view's columns move on to show column 160
  EXPECT_EQ(e.LeftColumn, 160 - 132 + 1);
  ExpectViewShown();
}

TEST_F(WholeWindow, ShowsAsManyColumnsAsTheImageHas) {
  struct Case {
    int windowCols, imageCols;
  };
  for (const Case c : {Case{160, 160}, Case{132, 100}, Case{200, 160}, Case{132, 40}}) {
    Window(c.windowCols, 50);
    UseImage(c.imageCols, 300);
    Press(key::End);
    EXPECT_EQ(e.LeftColumn, 1) << c.windowCols << " " << c.imageCols;
    EXPECT_EQ(e.ScreenCol, c.imageCols);
    ExpectViewShown();
  }
}

TEST_F(WholeWindow, OffOrTooSmallKeepsTheClassicLayout) {
  UseImage(160, 1000);
  t.s.config.WholeWindow = 0;
  Window(132, 50);
  Pass();
  EXPECT_EQ(t.console.Size(), kPageSize);
  EXPECT_EQ(t.display.lastSize, kPageSize);
  Press(key::PgDn);
  EXPECT_EQ(e.CursorY, 24);

  t.s.config.WholeWindow = 1;
  Window(70, 20);  // the terminal asks to be enlarged meanwhile
  Pass();
  EXPECT_EQ(t.console.Size(), kPageSize);
  ExpectViewShown();
}

// The cursor's image cell stays where it was and on screen through every new size, and each
// ends with the whole screen right; the message on the prompt row goes along.
TEST_F(WholeWindow, AResizeReLaysTheViewAtOnce) {
  Window(132, 50);
  UseImage(160, 1000);
  Pass();
  MoveCursorAndView(t.s, 150, 500, 460);
  Pass();
  t.console.GotoXY(1, t.console.PromptRow());
  t.console.Write("kept");
  const ScreenSize storm[] = {{80, 25}, {200, 60}, {60, 10}, {100, 30}, {81, 26}, {132, 50}};
  for (const ScreenSize size : storm) {
    Window(size.Cols, size.Rows);
    t.keys.Type(key::Resize);
    MainLoopPass(t.s);  // the resize ends the pass, dispatching nothing
    EXPECT_EQ(e.CursorX, 150);
    EXPECT_EQ(e.CursorY, 500);
    Pass();
    EXPECT_EQ(t.console.Size(), (ScreenSize{std::max(size.Cols, 80), std::max(size.Rows, 25)}));
    ExpectViewShown();
    EXPECT_EQ(t.Row(t.console.StatusRow()).substr(0, 9), "(150,500 ");
  }
  EXPECT_TRUE(t.keys.Empty());
}

TEST_F(WholeWindow, PagesShowAt80x25AndTheViewReturnsAtFullSize) {
  Window(132, 50);
  UseImage(160, 1000);
  Pass();
  t.keys.Type(Esc);
  HelpPages(t.s);
  EXPECT_EQ(t.display.lastSize, kPageSize) << "the page showed at 80 x 25";
  EXPECT_EQ(t.console.Size(), (ScreenSize{132, 50}));
  Pass();
  ExpectViewShown();
}

TEST_F(WholeWindow, PromptsUseTheRowAboveTheStatusLine) {
  Window(132, 50);
  Pass();
  e.QuitRequested = true;
  t.keys.Type(Char('n'));
  ExitDialogue(t.s);
  EXPECT_FALSE(e.QuitRequested);
  EXPECT_EQ(t.display.cursorY, 49) << "the question was asked on the prompt row";
}

// In block mode a resize lays the view out at once: the cursor's cell and the marked or
// floating rectangle stay on screen, highlighted. A resize while the block menu is asked is
// taken when it closes.
struct BlockResize : WholeWindow {
  void SetUp() override {
    Window(132, 50);
    UseImage(160, 1000);
    Pass();
  }
  // Space at (100, 300), the cursor to (109, 309): the rectangle between them is marked.
  void Mark() {
    MoveCursorTo(t.s, 100, 300);
    t.keys.Type(Space);
    for (int i = 0; i < 9; ++i) t.keys.Type({Right, Down});
  }
  bool Inside(int x, int y, const BlockRect& r) const {
    return x >= r.X1 && x <= r.X2 && y >= r.Y1 && y <= r.Y2;
  }
  void ExpectOnScreen(const BlockRect& r) {
    EXPECT_GE(r.X1, e.LeftColumn);
    EXPECT_LE(r.X2, e.LeftColumn + ViewCols(t.console) - 1);
    EXPECT_GE(r.Y1, e.TopLine);
    EXPECT_LE(r.Y2, e.TopLine + ViewRows(t.console) - 1);
  }
};

TEST_F(BlockResize, WhileMarking) {
  const BlockRect marked{100, 300, 109, 309};
  for (const ScreenSize size : {ScreenSize{80, 25}, ScreenSize{200, 60}, ScreenSize{100, 30}}) {
    MoveCursorAndView(t.s, 100, 300, 300);  // the rectangle's top row the view's
    Mark();
    t.keys.Resize(t.display.size, size);
    EXPECT_THROW(BlockCommand(t.s), ScriptExhausted);
    EXPECT_EQ(t.console.Size(), size);
    EXPECT_EQ(e.CursorX, 109);
    EXPECT_EQ(e.CursorY, 309);
    ExpectOnScreen(marked);
    ExpectViewShows([&](int x, int y) {
      Cell cell = ImageCell(x, y);
      if (Inside(x, y, marked)) cell.Attr = Swapped(cell.Attr);
      return cell;
    });
    EXPECT_EQ(t.Row(t.console.StatusRow()).substr(0, 9), "(109,309 ");
    EXPECT_EQ(t.Row(t.console.PromptRow()).substr(0, 30), "Use [L]ast Block or Move to Lo");
  }
}

TEST_F(BlockResize, WhileTheBlockFloats) {
  Mark();
  t.keys.Type(Space);
  t.keys.Resize(t.display.size, {100, 30});  // while the menu is asked
  t.keys.Type({Char('c'), Enter, Down, Down, Down});
  t.keys.Resize(t.display.size, {80, 25});
  const ImageBuffer before = t.s.image;
  EXPECT_THROW(BlockCommand(t.s), ScriptExhausted);
  EXPECT_EQ(t.console.Size(), kPageSize);
  EXPECT_EQ(e.CursorX, 100);
  EXPECT_EQ(e.CursorY, 303);
  const BlockRect floating{100, 303, 109, 312};
  ExpectOnScreen(floating);
  ExpectViewShows([&](int x, int y) {
    if (!Inside(x, y, floating)) return ImageCell(x, y);
    Cell cell = before.At(x, y - 3);
    cell.Attr = Swapped(cell.Attr);
    return cell;
  });
  EXPECT_EQ(t.Row(t.console.PromptRow()).substr(0, 10), "Copy Block");
}

}  // namespace
}  // namespace vantorel::testing
