#include "text/terminal_safe.h"

#include <gtest/gtest.h>

#include <sstream>

namespace vantorel {
namespace {

TEST(TerminalSafe, EscapesControlsC1AndInvalidBytesOnly) {
  const struct {
    std::string text, shown;
  } cases[] = {
      {"LOGO.ANS", "LOGO.ANS"},
      {"x\x1b]0;PWNED\x07.ans", "x\\x1b]0;PWNED\\x07.ans"},
      {"a\x1b[2Jb", "a\\x1b[2Jb"},
      {std::string("\0\t\n\r\x7f", 5), "\\x00\\x09\\x0a\\x0d\\x7f"},
      {"caf\xc3\xa9 \xe2\x96\x88 \xf0\x9f\x8e\xa8", "caf\xc3\xa9 \xe2\x96\x88 \xf0\x9f\x8e\xa8"},
      {"\xc2\x9b"
       "2J",
       "\\xc2\\x9b2J"},  // CSI as a C1 code point
      {"\xc2\x80\xc2\x9f\xc2\xa0", "\\xc2\\x80\\xc2\\x9f\xc2\xa0"},
      {"\x9b"
       "2J",
       "\\x9b2J"},                                   // a lone byte of a CP437 name
      {"\xc0\x9b", "\\xc0\\x9b"},                    // overlong
      {"\xed\xa0\x80", "\\xed\\xa0\\x80"},           // a surrogate
      {"\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},  // past U+10FFFF
      {"\xe2\x96", "\\xe2\\x96"},                    // cut short
      {"\\x1b", "\\x1b"},
  };
  for (const auto& c : cases) EXPECT_EQ(TerminalSafe(c.text), c.shown) << c.shown;
}

TEST(WriteMessage, NamesTheProgramAndEndsTheLine) {
  std::ostringstream out;
  WriteMessage(out, "cannot open \x1b[2J");
  EXPECT_EQ(out.str(), "vantorel: cannot open \\x1b[2J\n");
}

}  // namespace
}  // namespace vantorel
