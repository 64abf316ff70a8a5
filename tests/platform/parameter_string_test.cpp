#include "platform/parameter_string.h"

#include <gtest/gtest.h>

#include "platform/terminal_capabilities.h"

namespace vantorel::testing {
namespace {

// Decimal forms are formatted directly and give terminfo's results; a form that sends
// characters for its parameters, or none, is left to terminfo.
TEST(ParameterString, FormatsDecimalFormsAsTerminfoDoes) {
  const TerminalCapabilities xterm = ReadTerminfo("xterm-256color", -1).value();
  for (const std::string* capability :
       {&xterm.CursorAddress, &xterm.ColumnAddress, &xterm.CursorRightBy, &xterm.InsertChars}) {
    const std::optional<ParameterString> form = ParameterString::Of(*capability);
    ASSERT_TRUE(form);
    for (const auto& [first, second] : {std::pair{0, 0}, {24, 79}, {7, 131}, {4999, 3}})
      EXPECT_EQ(form->Format(first, second), FormatCapability(*capability, first, second));
  }
  EXPECT_EQ(ParameterString::Of(xterm.CursorAddress)->Format(24, 79), "\x1b[25;80H");
  EXPECT_FALSE(ParameterString::Of("\x1bY%p1%' '%+%c%p2%' '%+%c"));
  EXPECT_FALSE(ParameterString::Of(""));
}

}  // namespace
}  // namespace vantorel::testing
