/*
 * Decodes crunched screens into arrays of cells and checks the picture cell by cell. One test
 * packs a made-up screen and unpacks it again; the other two check the stored help box and splash
 * screen for text, frame, colours and empty areas. Drawing starts from blank light grey on black,
 * so cells that a stream skips count as blank. Coordinates in the helpers start at 1, as on the
 * console.
 */
#include "console/screens.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>

#include "console/crunch.h"
#include "console/uncrunch.h"

namespace vantorel::testing {
namespace {

using Cells = std::array<ScreenCell, kScreenCells>;

// A cleared black screen with the stream drawn on it, as the program shows it.
Cells Show(std::span<const uint8_t> stream) {
  Cells cells;
  cells.fill(ScreenCell{' ', 0x07});
  Uncrunch(stream, cells.data());
  return cells;
}

// Cells lie row after row: (1,1) is index 0 and (80,25) is 24 * 80 + 79 = 1999. The coordinates
// are not checked, so callers must stay within 80 by 25.
const ScreenCell& At(const Cells& cells, int x, int y) {
  return cells[static_cast<size_t>((y - 1) * 80 + (x - 1))];
}

std::string Text(const Cells& cells, int x, int y, int length) {
  std::string s;
  for (int k = 0; k < length; ++k) s += static_cast<char>(At(cells, x + k, y).Char);
  return s;
}

// The foreground of a space cannot be seen, so it is ignored. A space with a background colour or
// the blink bit, such as attribute 0x47, is not blank.
bool Blank(const ScreenCell& c) { return c.Char == ' ' && (c.Attr & 0xF0) == 0; }

void ExpectText(const Cells& cells, int x, int y, const std::string& text, uint8_t attr) {
  EXPECT_EQ(Text(cells, x, y, static_cast<int>(text.size())), text) << "row " << y;
  for (size_t k = 0; k < text.size(); ++k)
    EXPECT_TRUE(LooksSame(At(cells, x + static_cast<int>(k), y),
                          ScreenCell{static_cast<uint8_t>(text[k]), attr}))
        << "row " << y << " column " << x + static_cast<int>(k);
}

// Each group of cells needs a different part of the encoding, and the cells between them are
// blanks the stream may skip. Cells are compared by look, since a skipped blank keeps the
// attribute the screen was cleared with.
TEST(CrunchScreen, RoundTripsThroughUncrunch) {
  Cells art;
  art.fill(ScreenCell{' ', 0x07});
  for (int x = 1; x <= 80; ++x)
    art[static_cast<size_t>(x - 1)] = ScreenCell{0xC4, 0x09};  // a long run
  // As a plain byte, 1 is a colour code to the decoder, so this glyph survives only if it is
  // stored as the operand of a run.
  art[80 + 3] = ScreenCell{0x01, 0x0E};                        // a glyph below 32
  art[80 + 4] = ScreenCell{'|', 0x8C};                         // blink
  art[80 + 5] = ScreenCell{' ', 0x47};                         // a coloured space
  // Fifty spaces on blue, columns 11 to 60 of row 3: they must be stored although they are spaces,
  // because their background shows.
  for (int x = 10; x < 60; ++x) art[static_cast<size_t>(2 * 80 + x)] = ScreenCell{' ', 0x10};
  art[24 * 80 + 79] = ScreenCell{'Z', 0x7F};  // the very last cell
  const std::vector<uint8_t> stream = CrunchScreen(art, kScreenRows);
  const Cells shown = Show(stream);
  for (size_t i = 0; i < art.size(); ++i) EXPECT_TRUE(LooksSame(shown[i], art[i])) << "cell " << i;
  EXPECT_LT(stream.size(), 100u) << "runs and skipped blanks keep the stream short";
}

TEST(MciBoxScreen, DrawsTheHelpLinesAndTheThreePaneFrame) {
  const Cells box = Show(MciBoxScreen());
  for (int x = 1; x <= 80; ++x) EXPECT_TRUE(Blank(At(box, x, 1)));

  ExpectText(box, 30, 2, "Use ", 4);
  ExpectText(box, 34, 2, "Arrow Keys ", 12);
  ExpectText(box, 45, 2, "to Move", 4);
  ExpectText(box, 21, 3, "Press ", 5);
  ExpectText(box, 27, 3, "Enter ", 13);
  ExpectText(box, 33, 3, "to Select Code ", 5);
  ExpectText(box, 48, 3, "/ ", 8);
  ExpectText(box, 50, 3, "ESC ", 13);
  ExpectText(box, 54, 3, "to Exit", 5);

  // The colours fade outwards from the joints at columns 27 and 53. The narrow ranges must be
  // tested first because they lie inside the wide ones: column 27 gives 9, column 24 gives 1 and
  // column 40 gives 8.
  auto borderAttr = [](int x) -> uint8_t {
    if ((x >= 26 && x <= 28) || (x >= 52 && x <= 54)) return 9;
    if ((x >= 23 && x <= 31) || (x >= 49 && x <= 57)) return 1;
    return 8;
  };
  for (int y : {4, 20}) {
    const bool top = y == 4;
    for (int x = 1; x <= 79; ++x) {
      // A horizontal stroke is the default, and the corners and the two joints replace it. Row 4
      // uses the shapes opening downwards, row 20 those opening upwards.
      uint8_t ch = 0xC4;
      if (x == 1) ch = top ? 0xDA : 0xC0;
      if (x == 27 || x == 53) ch = top ? 0xC2 : 0xC1;
      if (x == 79) ch = top ? 0xBF : 0xD9;
      EXPECT_EQ(At(box, x, y), (ScreenCell{ch, borderAttr(x)})) << "row " << y << " column " << x;
    }
  }
  for (int y = 5; y <= 19; ++y) {
    for (int x = 1; x <= 79; ++x) {
      if (x == 1 || x == 79)
        EXPECT_EQ(At(box, x, y), (ScreenCell{0xB3, 8}));
      else if (x == 27 || x == 53)
        EXPECT_EQ(At(box, x, y), (ScreenCell{0xB3, 9}));
      else
        EXPECT_TRUE(Blank(At(box, x, y))) << "pane cell " << x << "," << y;
    }
  }
  for (int y = 1; y <= 25; ++y) EXPECT_TRUE(Blank(At(box, 80, y)));
  for (int y = 21; y <= 25; ++y)
    for (int x = 1; x <= 80; ++x) EXPECT_TRUE(Blank(At(box, x, y)));
}

TEST(SplashScreen, LogoAndCreditsKeepToTheirRowsAndColours) {
  const std::span<const uint8_t> stream = SplashScreen();
  // An assertion that stops the test, because size() is unsigned and subtracting 4 from a shorter
  // length would wrap round.
  ASSERT_GE(stream.size(), 4u);
  for (size_t k = stream.size() - 4; k < stream.size(); ++k)
    EXPECT_EQ(stream[k], 24) << "ends with new lines";
  const Cells splash = Show(stream);

  const std::set<uint8_t> logoChars{0xDC, 0xDF, 0xDB, 0xB1};
  const std::set<uint8_t> logoAttrs{0x08, 0x01, 0x19};
  const std::set<uint8_t> creditAttrs{0x03, 0x0B, 0x0F, 0x05, 0x0D};
  std::set<uint8_t> logoSeen, creditSeen;
  int tag = 0;
  for (int y = 1; y <= 25; ++y) {
    for (int x = 1; x <= 80; ++x) {
      const ScreenCell c = At(splash, x, y);
      // Blank cells are passed over everywhere, so what follows judges only visible cells, and any
      // of those outside the logo and credit rows is a failure.
      if (Blank(c)) continue;
      if (y >= 5 && y <= 15) {
        EXPECT_GE(x, 7);
        EXPECT_LE(x, 72) << "the logo leaves columns 73.. free, the version tag goes at 74";
        // Light grey is not a logo colour, so tag cells must be counted and left here before the
        // logo checks would reject them.
        if (y == 5 && c.Attr == 0x07 && c.Char != ' ') {
          ++tag;
          continue;
        }
        EXPECT_TRUE(logoChars.count(c.Char)) << "logo character at " << x << "," << y;
        EXPECT_TRUE(logoAttrs.count(c.Attr)) << "logo colour at " << x << "," << y;
        logoSeen.insert(c.Attr);
      } else if (y == 17 || y == 18) {
        EXPECT_GE(x, 10);
        // A space that gets this far has a visible background. Its position has been checked, but
        // its colour is not held against the credit colours.
        if (c.Char != ' ') {
          EXPECT_TRUE(creditAttrs.count(c.Attr)) << "credit colour at " << x << "," << y;
          creditSeen.insert(c.Attr);
        }
      } else {
        ADD_FAILURE() << "row " << y << " should be empty";
      }
    }
  }
  EXPECT_EQ(tag, 2) << "a two-letter artist tag in light grey on row 5";
  // The loop rejects colours outside the set; equality here also demands that every colour of the
  // set was used.
  EXPECT_EQ(logoSeen, logoAttrs);
  EXPECT_EQ(creditSeen, creditAttrs);
  // the logo spans columns 7..72
  EXPECT_FALSE(Blank(At(splash, 7, 5)));
  EXPECT_FALSE(Blank(At(splash, 72, 15)));
  // the two credit blocks start at columns 10 and 45
  for (int y : {17, 18}) {
    // Column 44 must be blank so that the second block is seen to begin at 45 and not earlier.
    EXPECT_FALSE(Blank(At(splash, 10, y)));
    EXPECT_FALSE(Blank(At(splash, 45, y)));
    EXPECT_TRUE(Blank(At(splash, 44, y)));
  }
  EXPECT_NE(Text(splash, 1, 17, 80).find("Vantorel"), std::string::npos);
  EXPECT_NE(Text(splash, 45, 17, 36).find("Copyright"), std::string::npos);
}

}  // namespace
}  // namespace vantorel::testing
