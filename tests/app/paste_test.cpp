// A paste in the editor and in its prompts.
#include <gtest/gtest.h>

#include "app/main_loop.h"
#include "console/input_mask.h"
#include "console/prompts.h"
#include "console/read_choice.h"
#include "editor/view_position.h"
#include "support/script.h"

namespace vantorel::testing {
namespace {

std::string RowChars(const ImageBuffer& image, int y, int x1, int x2) {
  std::string chars;
  for (int x = x1; x <= x2; ++x) chars += static_cast<char>(image.At(x, y).Char);
  return chars;
}

void Paste(ScriptedSession& t, std::string text) {
  t.keys.Paste(std::move(text));
  DispatchKey(t.s, t.console.ReadKeyOrResize());
}

// Rows start again at the paste's first column, in the current colour, overwriting; the
// whole paste is one step of undo.
TEST(Paste, WritesAtTheCursorAsOneStep) {
  ScriptedSession t;
  t.s.undo.Reset(t.s.image);
  const ImageBuffer before = t.s.image;
  MoveCursorTo(t.s, 5, 3);
  t.s.state.CurrentAttr = 0x1E;
  Paste(t, "ab\r\n\xE2\x96\x88\xE2\x96\x88\ncd");
  EXPECT_EQ(RowChars(t.s.image, 3, 5, 6), "ab");
  EXPECT_EQ(RowChars(t.s.image, 4, 5, 6), "\xDB\xDB");
  EXPECT_EQ(RowChars(t.s.image, 5, 4, 7), " cd ");
  EXPECT_EQ(t.s.image.At(5, 4).Attr, 0x1E);
  EXPECT_EQ(t.s.state.CursorX, 7);
  EXPECT_EQ(t.s.state.CursorY, 5);
  EXPECT_TRUE(t.s.state.Modified);
  EXPECT_EQ(t.RowTrimmed(24), "");  // nothing to report
  DispatchKey(t.s, Ctrl('Z'));
  EXPECT_EQ(t.s.image, before);
  EXPECT_EQ(t.s.state.CursorX, 5);
}

TEST(Paste, InsertModePushesTheRowOn) {
  ScriptedSession t;
  t.s.image.At(1, 1) = Cell{'X', 0x07};
  t.s.state.InsertMode = true;
  Paste(t, "ab");
  EXPECT_EQ(RowChars(t.s.image, 1, 1, 3), "abX");
}

// Past the right and bottom edges the text is cut; row 24 says what was cut and what had no
// glyph.
TEST(Paste, WhatFallsOffOrHasNoGlyphIsReported) {
  ScriptedSession t;
  MoveCursorTo(t.s, t.s.image.Width() - 1, t.s.image.Height() - 1);
  Paste(t,
        "abcd\n\xE2\x82\xAC"
        "e\nfgh");
  const int w = t.s.image.Width(), h = t.s.image.Height();
  EXPECT_EQ(RowChars(t.s.image, h - 1, w - 1, w), "ab");
  EXPECT_EQ(RowChars(t.s.image, h, w - 1, w), "?e");
  EXPECT_EQ(t.RowTrimmed(24), "Paste: 1 became ? (no CP437 glyph), 5 cut at the image's edge.");
}

// A text prompt takes the paste's first line into its field; a one-character prompt its
// first character, and nothing more of it.
TEST(Paste, PromptsTakeWhatTheyHoldOfIt) {
  ScriptedSession t;
  t.keys.Paste("LOGO.ANS\r\nrest");
  t.keys.Type(Enter);
  EXPECT_EQ(InputMask(t.console, std::string(12, ' '), "LS"), "LOGO.ANS");

  t.keys.Paste("nYY");
  t.keys.Paste("x");
  t.keys.Type(Char('y'));
  EXPECT_FALSE(AskYesNo(t.console, "Sure? ", 'Y'));
  EXPECT_TRUE(AskYesNo(t.console, "Sure? ", 'N'));  // "x" is no answer: the key is
  t.keys.Paste("ab");
  t.keys.Type(Char('c'));
  EXPECT_EQ(ReadChoice(t.console, "BC"), 'C');  // the "b" after the first is no answer either
  EXPECT_TRUE(t.keys.Empty());
}

}  // namespace
}  // namespace vantorel::testing
