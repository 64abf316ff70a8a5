#include "pc/pc_colours.h"

#include <gtest/gtest.h>

namespace vantorel {
namespace {

TEST(PcColours, PcColoursMapOntoAnsiAndBack) {
  const int expected[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
  for (int pc = 0; pc < 16; ++pc) EXPECT_EQ(AnsiColourOf(pc), expected[pc]) << pc;
  for (int pc = 0; pc < 8; ++pc) EXPECT_EQ(PcColourOfAnsi(AnsiColourOf(pc)), pc) << pc;
}

}  // namespace
}  // namespace vantorel
