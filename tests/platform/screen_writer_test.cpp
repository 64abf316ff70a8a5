#include "platform/screen_writer.h"

#include <gtest/gtest.h>

#include <iterator>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "support/emulator.h"

namespace vantorel::testing {
namespace {

TerminalCapabilities Xterm() { return ReadTerminfo("xterm-256color", -1).value(); }

// A writer and an emulator of the same size.
struct WriterOnEmulator {
  WriterOnEmulator(int width, int height, ColourMode colours,
                   const TerminalCapabilities& caps = Xterm())
      : cols(width),
        rows(height),
        mode(colours),
        cells(static_cast<size_t>(width * height)),
        writer(caps, colours),
        emulator(width, height) {}

  const std::string& Update(int cursorX = 1, int cursorY = 1,
                            CursorShape shape = CursorShape::Thin) {
    const std::string& out = writer.Update({cells.data(), cols, rows, cursorX, cursorY, shape});
    emulator.Feed(out);
    return out;
  }
  ScreenCell& At(int x, int y) { return cells[(y - 1) * cols + x - 1]; }  // 1-based
  std::string Difference() const {
    return FirstDifference(emulator, cells.data(), cols, rows, mode);
  }

  int cols, rows;
  ColourMode mode;
  std::vector<ScreenCell> cells;
  ScreenWriter writer;
  Emulator emulator;
};

ScreenCell RandomCell(std::mt19937& random) {
  return {static_cast<uint8_t>(random()), static_cast<uint8_t>(random())};
}

// One change of the kinds an editor makes: a few cells, rows scrolled, a block stepping
// sideways, a row, the whole screen, or nothing.
void Change(std::vector<ScreenCell>& cells, int cols, int rows, std::mt19937& random) {
  auto at = [&](int x, int y) -> ScreenCell& { return cells[y * cols + x]; };
  auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  switch (pick(6)) {
    case 0:
      for (int i = pick(5); i >= 0; --i) at(pick(cols), pick(rows)) = RandomCell(random);
      break;
    case 1: {
      const int first = pick(rows - 2), last = first + 2 + pick(rows - first - 2);
      const int by = pick(2) == 0 ? 1 + pick(3) : -1 - pick(3);
      std::vector<ScreenCell> old = cells;
      for (int y = first; y <= last; ++y)
        for (int x = 0; x < cols; ++x)
          at(x, y) =
              y + by >= first && y + by <= last ? old[(y + by) * cols + x] : RandomCell(random);
      break;
    }
    case 2: {
      const int width = 2 + pick(cols / 2), height = 1 + pick(rows - 1);
      const int left = 1 + pick(cols - width - 1), top = pick(rows - height + 1);
      const bool right = pick(2) == 0;
      for (int y = top; y < top + height; ++y) {
        if (right) {
          for (int x = left + width; x > left; --x) at(x, y) = at(x - 1, y);
          at(left, y) = RandomCell(random);
        } else {
          for (int x = left - 1; x < left + width - 1; ++x) at(x, y) = at(x + 1, y);
          at(left + width - 1, y) = RandomCell(random);
        }
      }
      break;
    }
    case 3:
      for (int x = 0, y = pick(rows); x < cols; ++x) at(x, y) = RandomCell(random);
      break;
    case 4:
      for (ScreenCell& cell : cells) cell = RandomCell(random);
      break;
    default: break;
  }
}

TerminalCapabilities Without(TerminalCapabilities caps,
                             std::initializer_list<std::string TerminalCapabilities::*> lacking) {
  for (auto field : lacking) caps.*field = "";
  return caps;
}

// After every update of a random sequence of screens the emulator shows exactly the cells
// and the cursor: in every colour mode, at any size, with fewer capabilities.
TEST(ScreenWriter, TheTerminalShowsEveryScreenExactly) {
  using C = TerminalCapabilities;
  const TerminalCapabilities plain =
      Without(Xterm(), {&C::InsertChar, &C::InsertChars, &C::DeleteChar, &C::DeleteChars,
                        &C::ScrollRegion, &C::CursorUpBy, &C::CursorDownBy, &C::CursorLeftBy,
                        &C::CursorRightBy, &C::ColumnAddress, &C::RowAddress, &C::CursorLeft});
  struct Case {
    const char* name;
    int cols, rows;
    ColourMode mode;
    TerminalCapabilities caps;
  };
  const Case cases[] = {
      {"8 colours", 80, 25, {ColourCodes::Eight}, Xterm()},
      {"8 colours, iCE", 80, 25, {ColourCodes::Eight, true}, Xterm()},
      {"16 colours", 80, 25, {ColourCodes::Sixteen}, Xterm()},
      {"256 colours, iCE", 80, 25, {ColourCodes::Indexed256, true}, Xterm()},
      {"256 colours, large", 133, 41, {ColourCodes::Indexed256}, Xterm()},
      {"24-bit", 80, 25, {ColourCodes::Direct}, Xterm()},
      {"24-bit, cursor address only", 80, 25, {ColourCodes::Direct}, plain},
      {"16 colours, small", 7, 4, {ColourCodes::Sixteen}, Xterm()},
  };
  for (const Case& c : cases) {
    WriterOnEmulator t(c.cols, c.rows, c.mode, c.caps);
    std::mt19937 random(7);
    for (int update = 0; update < 150; ++update) {
      Change(t.cells, c.cols, c.rows, random);
      const int x = 1 + static_cast<int>(random() % c.cols);
      const int y = 1 + static_cast<int>(random() % c.rows);
      t.Update(x, y, update % 7 == 0 ? CursorShape::Hidden : CursorShape::Thin);
      ASSERT_EQ(t.Difference(), "") << c.name << ", update " << update;
      if (update % 7 != 0) {
        ASSERT_EQ(t.emulator.CursorX(), x - 1) << c.name << ", update " << update;
        ASSERT_EQ(t.emulator.CursorY(), y - 1) << c.name << ", update " << update;
      }
    }
  }
}

// All 256 attributes, as text and as blanks, come out right in each mode.
TEST(ScreenWriter, EveryAttributeShowsRightInEveryMode) {
  for (ColourCodes codes :
       {ColourCodes::Eight, ColourCodes::Sixteen, ColourCodes::Indexed256, ColourCodes::Direct}) {
    for (bool ice : {false, true}) {
      WriterOnEmulator t(kScreenCols, kScreenRows, {codes, ice});
      for (int attr = 0; attr < 256; ++attr) {
        t.cells[2 * attr] = {static_cast<uint8_t>('A' + attr % 26), static_cast<uint8_t>(attr)};
        t.cells[2 * attr + 1] = {' ', static_cast<uint8_t>(attr)};
      }
      t.Update();
      EXPECT_EQ(t.Difference(), "") << static_cast<int>(codes) << (ice ? " iCE" : "");
    }
  }
}

// Grey and white on grey, which 64 colour pairs could not hold, on an 8-colour terminal.
TEST(ScreenWriter, GreyAndWhiteOnGreyWithEightColours) {
  WriterOnEmulator t(kScreenCols, kScreenRows, {ColourCodes::Eight});
  t.At(1, 1) = {'g', 0x77};
  t.At(2, 1) = {'w', 0x7F};
  const std::string out = t.Update();
  EXPECT_NE(out.find("\x1b[37;47mg\x1b[1mw"), std::string::npos) << ::testing::PrintToString(out);
  EXPECT_EQ(t.emulator.At(1, 0, ColourCodes::Eight), (Emulator::Shown{U'w', 15, 7, false}));
}

// Once the screen is shown, a change costs the shortest move, one SGR sequence for what
// differs from the terminal's colours, and the glyph; the colours are kept between updates.
TEST(ScreenWriter, SendsOnlyTheDifferenceWithTheShortestMoves) {
  WriterOnEmulator t(kScreenCols, kScreenRows, {ColourCodes::Indexed256});
  for (ScreenCell& cell : t.cells) cell = {'.', 0x07};
  t.Update(40, 10);
  struct Step {
    int x, y;          // the cursor after the change
    int cellX, cellY;  // the changed cell; 0: none
    ScreenCell cell;
    const char* bytes;
  };
  const Step steps[] = {
      {41, 10, 0, 0, {}, "\x1b[C"},
      {40, 10, 0, 0, {}, "\b"},
      {40, 11, 0, 0, {}, "\n"},
      {1, 11, 0, 0, {}, "\r"},
      {1, 10, 0, 0, {}, "\x1b[A"},
      {30, 3, 0, 0, {}, "\x1b[3;30H"},
      {41, 10, 40, 10, {'X', 0x07}, "\x1b[10;40HX"},
      {42, 10, 41, 10, {'Y', 0x0A}, "\x1b[38;5;83mY"},
      {43, 10, 42, 10, {'Z', 0x1A}, "\x1b[48;5;19mZ"},
      {1, 12, 44, 10, {'Q', 0x07}, "\x1b[C\x1b[38;5;248;48;5;16mQ\n\n\r"},
      {1, 12, 3, 12, {'R', 0x07}, "\x1b[2CR\r"},
  };
  for (const Step& s : steps) {
    if (s.cellX != 0) t.At(s.cellX, s.cellY) = s.cell;
    EXPECT_EQ(t.Update(s.x, s.y), s.bytes) << s.x << "," << s.y;
    EXPECT_EQ(t.Difference(), "");
  }
  // An unchanged cell between two changes is written again: shorter than a move.
  t.At(6, 12) = {'U', 0x07};
  t.At(8, 12) = {'V', 0x07};
  EXPECT_EQ(t.Update(1, 12), "\x1b[5CU.V\r");
}

// A block stepping sideways over a row shifts the row by inserting and deleting a
// character; the cells beyond it go back where they were.
TEST(ScreenWriter, ABlockSteppingSidewaysShiftsTheRows) {
  for (const bool canShift : {true, false}) {
    using C = TerminalCapabilities;
    const TerminalCapabilities caps =
        canShift
            ? Xterm()
            : Without(Xterm(), {&C::InsertChar, &C::InsertChars, &C::DeleteChar, &C::DeleteChars});
    WriterOnEmulator t(kScreenCols, kScreenRows, {ColourCodes::Indexed256}, caps);
    std::mt19937 random(3);
    for (ScreenCell& cell : t.cells) cell = RandomCell(random);
    t.Update(1, 1, CursorShape::Hidden);
    for (int y = 5; y < 15; ++y) {
      for (int x = 60; x > 20; --x) t.At(x + 1, y) = t.At(x, y);
      t.At(21, y) = RandomCell(random);
    }
    const size_t bytes = t.Update(1, 1, CursorShape::Hidden).size();
    EXPECT_EQ(t.Difference(), "");
    if (canShift) {
      EXPECT_LT(bytes, 700u);
    } else {
      EXPECT_GT(bytes, 2000u);
    }
  }
}

// A typed key changes its cell and the column on the status line, each in a colour of its
// own, and a cursor step only the column: the pen changes once a key. Where the terminal
// saves the cursor with its pen, the column goes between a save and a restore at the
// cursor; else the run already in the pen goes first and the cursor ends where the typed
// cell left it without a move back when that is cheaper.
TEST(ScreenWriter, ATypedKeyChangesThePenOnce) {
  using C = TerminalCapabilities;
  for (const bool saves : {true, false}) {
    const TerminalCapabilities caps =
        saves ? Xterm() : Without(Xterm(), {&C::SaveCursor, &C::RestoreCursor});
    for (const ColourCodes codes : {ColourCodes::Sixteen, ColourCodes::Indexed256}) {
      WriterOnEmulator t(kScreenCols, kScreenRows, {codes}, caps);
      t.Update(1, 1);
      const std::string where = std::string(saves ? "saves, " : "") +
                                (codes == ColourCodes::Sixteen ? "16 colours" : "256 colours");
      for (int key = 0; key < 6; ++key) {
        t.At(1 + key, 12) = {static_cast<uint8_t>('a' + key), 0x0F};
        t.At(3, 25) = {static_cast<uint8_t>('2' + key), 0x0B};
        const std::string out = t.Update(2 + key, 12);
        EXPECT_EQ(t.Difference(), "") << where;
        const std::regex sgr("\x1b\\[[0-9;]*m");
        const auto penChanges = std::distance(std::sregex_iterator(out.begin(), out.end(), sgr),
                                              std::sregex_iterator());
        EXPECT_EQ(penChanges, key == 0 ? 2 : 1) << where << ", key " << key;
        if (key > 0) {
          EXPECT_LE(out.size(), saves ? 23u : 27u) << where << ", key " << key;
        }
      }
      for (int step = 0; step < 4; ++step) {
        t.At(3, 25) = {static_cast<uint8_t>('8' + step), 0x0B};
        const size_t bytes = t.Update(6 - step, 12).size();
        EXPECT_EQ(t.Difference(), "") << where;
        if (step > 0) {
          EXPECT_LE(bytes, saves ? 13u : 16u) << where << ", step " << step;
        }
      }
    }
  }
}

// The writer compares only the rows a frame says changed, but paints every row it does not
// know, whatever the frame says: after a change of colours, say.
TEST(ScreenWriter, OnlyTheChangedRowsAndTheUnknownOnes) {
  WriterOnEmulator t(kScreenCols, kScreenRows, {ColourCodes::Indexed256});
  std::mt19937 random(11);
  for (ScreenCell& cell : t.cells) cell = RandomCell(random);
  t.Update();
  std::vector<uint8_t> changed(kScreenRows, 0);
  t.At(5, 7) = {'X', 0x1E};
  changed[6] = 1;
  t.emulator.Feed(t.writer.Update(
      {t.cells.data(), kScreenCols, kScreenRows, 1, 1, CursorShape::Thin, changed.data()}));
  EXPECT_EQ(t.Difference(), "");
  t.mode = {ColourCodes::Sixteen};
  t.writer.SetMode(t.mode);
  changed.assign(kScreenRows, 0);
  t.emulator.Feed(t.writer.Update(
      {t.cells.data(), kScreenCols, kScreenRows, 1, 1, CursorShape::Thin, changed.data()}));
  EXPECT_EQ(t.Difference(), "");
}

// Rows that moved up or down are scrolled into place within a region.
TEST(ScreenWriter, RowsThatMovedAreScrolled) {
  WriterOnEmulator t(kScreenCols, kScreenRows, {ColourCodes::Indexed256});
  std::mt19937 random(5);
  for (ScreenCell& cell : t.cells) cell = RandomCell(random);
  t.Update(1, 1, CursorShape::Hidden);
  for (int y = 1; y < 23; ++y)
    for (int x = 1; x <= kScreenCols; ++x) t.At(x, y) = t.At(x, y + 1);
  for (int x = 1; x <= kScreenCols; ++x) t.At(x, 23) = RandomCell(random);
  const std::string& out = t.Update(1, 1, CursorShape::Hidden);
  EXPECT_NE(out.find("\x1b[1;23r"), std::string::npos) << "the view's rows only";
  EXPECT_LT(out.size(), 2000u);
  EXPECT_EQ(t.Difference(), "");
}

// The cursor's shapes: hidden, an underline, a block; the terminal's own style at the end.
TEST(ScreenWriter, CursorShapesAndTheTerminalsOwnStyleAtTheEnd) {
  WriterOnEmulator t(kScreenCols, kScreenRows, {ColourCodes::Sixteen});
  EXPECT_TRUE(t.Update(1, 1, CursorShape::Thin).ends_with("\x1b[?12l\x1b[?25h\x1b[3 q"));
  EXPECT_EQ(t.Update(1, 1, CursorShape::Tall), "\x1b[1 q");
  EXPECT_EQ(t.Update(1, 1, CursorShape::Hidden), "\x1b[?25l");
  EXPECT_EQ(t.Update(2, 1, CursorShape::Tall), "\x1b[C\x1b[?12l\x1b[?25h\x1b[1 q");
  EXPECT_EQ(t.writer.Finish(), "\x1b(B\x1b[m\x1b[2 q\x1b[?12l\x1b[?25h");
  // Forgotten: the next update paints the screen anew.
  EXPECT_TRUE(t.Update().starts_with("\x1b(B\x1b[m\x1b[H\x1b[2J"));
}

}  // namespace
}  // namespace vantorel::testing
