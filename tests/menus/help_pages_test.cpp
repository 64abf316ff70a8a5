#include "menus/help_pages.h"

#include <gtest/gtest.h>

#include "support/script.h"

namespace vantorel::testing {
namespace {

// Compared byte for byte; 0xC4 is the horizontal line of code page 437.
const std::string kRule(31, '\xC4');

TEST(HelpPages, FirstPageLayout) {
  ScriptedSession t;
  EXPECT_THROW(HelpPages(t.s), ScriptExhausted);
  EXPECT_EQ(t.RowTrimmed(1), "Vantorel v1.121 - Command Listing   (Page 1 of 3)");
  EXPECT_EQ(t.RowTrimmed(2), kRule);
  EXPECT_EQ(t.RowTrimmed(3), "");
  EXPECT_EQ(t.RowTrimmed(4), "   ALT-A - Change Fore/Background Colors");
  EXPECT_EQ(t.RowTrimmed(10), "   ALT-K - Half-Block Brush (TAB: pen)");
  EXPECT_EQ(t.RowTrimmed(21), "   ALT-1..0 or ALT-F1..F10 - Change Character Set (1-10)");
  EXPECT_EQ(t.RowTrimmed(23), "   ALT-, / ALT-. - Previous / Next Character Set");
  EXPECT_EQ(t.RowTrimmed(24), "   F1..F10 - Use Current Character Set");
  // The last row, without a line break that would scroll the page.
  EXPECT_EQ(t.RowTrimmed(25), "               Hit Any Key to Go to Next Page to Esc to Quit");
  EXPECT_EQ(t.console.WhereY(), 25);
  EXPECT_EQ(t.console.At(4, 4).Attr, 0x0F);   // ALT in white on black
  EXPECT_EQ(t.console.At(12, 4).Attr, 0x02);  // the green initial
}

TEST(HelpPages, SecondPageLayout) {
  ScriptedSession t;
  t.keys.Type(Char('a'));
  EXPECT_THROW(HelpPages(t.s), ScriptExhausted);
  EXPECT_EQ(t.RowTrimmed(1), "Vantorel v1.121 - Command Listing   (Page 2 of 3)");
  EXPECT_EQ(t.RowTrimmed(4), "   CTRL-UP / CTRL-DOWN - Rotate Through Foreground Colors");
  EXPECT_EQ(t.RowTrimmed(9), "   ALT-DOWN or ALT-I / Insert Line");
  EXPECT_EQ(t.RowTrimmed(10), "   ALT-Z / Image Size");
  EXPECT_EQ(t.RowTrimmed(11), "   CTRL-Z / Undo - CTRL-Y / Redo");
  EXPECT_EQ(t.RowTrimmed(12), "");
  EXPECT_EQ(t.RowTrimmed(13), "");
  EXPECT_EQ(t.RowTrimmed(14), "   Cursor Movement");
  EXPECT_EQ(t.RowTrimmed(15), "   " + std::string(15, '\xC4'));
  EXPECT_EQ(t.RowTrimmed(16),
            "      Up/Down/Left/Right : Move Cursor in those Respective Directions");
  EXPECT_EQ(t.RowTrimmed(24), "      Ctrl-PgUp : Move to Top of Document");
  EXPECT_EQ(t.RowTrimmed(25), "");
}

TEST(HelpPages, ThirdPageLayout) {
  ScriptedSession t;
  t.keys.Type({Char('a'), Char('a')});
  EXPECT_THROW(HelpPages(t.s), ScriptExhausted);
  EXPECT_EQ(t.RowTrimmed(1), "Vantorel v1.121 - Command Listing   (Page 3 of 3)");
  EXPECT_EQ(t.RowTrimmed(2), kRule);
  EXPECT_EQ(t.RowTrimmed(4), "   CTRL-S - Save Again");
  EXPECT_EQ(t.RowTrimmed(5), "   ALT-G - Fill the Region under the Cursor");
  EXPECT_EQ(t.RowTrimmed(6), "   ALT-R - Shapes (Rectangle, Ellipse, Line)");
  EXPECT_EQ(t.RowTrimmed(7), "   ALT-D - Shading Brush (SPACE/BKSP: shade up/down, TAB: pen)");
  EXPECT_EQ(t.RowTrimmed(8), "   ALT-N - Mirror Mode");
  EXPECT_EQ(t.RowTrimmed(9),
            "   Block Menu - X Flip, R Replace Colour; Paste O/T/U: opaque/transparent/under");
  EXPECT_EQ(t.RowTrimmed(25), "               Hit Any Key to Quit");
}

TEST(HelpPages, KeysThatLeave) {
  struct Case {
    std::vector<KeyCode> keys;
    const char* what;
  };
  const Case cases[] = {
      {{Esc}, "Esc on the first page"},
      {{Right, Esc}, "an arrow turns the page, Esc leaves the second"},
      {{Right, Char('a'), Esc}, "Esc leaves the third"},
      {{F(1), Char('x'), Char('y')}, "a function key turns the page, any key leaves the third"},
      {{Enter, Enter, Enter}, "Enter turns the pages and leaves"},
  };
  for (const Case& c : cases) {
    ScriptedSession t;
    t.keys.Type(c.keys);
    t.s.state.DrawnTop = 1;
    HelpPages(t.s);
    EXPECT_TRUE(t.keys.Empty()) << c.what;
    EXPECT_EQ(t.s.state.DrawnTop, 0) << c.what;
    for (int y = 1; y <= 25; ++y) EXPECT_EQ(t.RowTrimmed(y), "") << c.what << " row " << y;
  }
}

}  // namespace
}  // namespace vantorel::testing
