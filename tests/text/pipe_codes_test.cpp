#include "text/pipe_codes.h"

#include <gtest/gtest.h>

#include <utility>

namespace vantorel::testing {
namespace {

TEST(StripColorCodes, DropsOnlyCompleteColourCodes) {
  const std::pair<const char*, const char*> cases[] = {
      {"|11L|14oad  |03Alt", "Load  Alt"},
      {"ab|24", "ab|24"},  // 24 is no colour
      {"ab|7", "ab|7"},    // a single digit at the end
      {"ab|", "ab|"},
      {"|23x|00", "x"},
      {"|1a|31", "|1a|31"},
      {"a^3b^", "ab^"},
      {"^x^^9", "^x^"},
      {"", ""},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(StripColorCodes(text), expected) << text;
}

}  // namespace
}  // namespace vantorel::testing
