#include "editor/image_buffer.h"

#include <gtest/gtest.h>

namespace vantorel::testing {
namespace {

TEST(IsBlankCell, OnlyASpaceOnBlackWithoutBlinkIsBlank) {
  EXPECT_TRUE(IsBlankCell(Cell{' ', 0x0F}));
  EXPECT_TRUE(IsBlankCell(Cell{' ', 0x00}));
  EXPECT_FALSE(IsBlankCell(Cell{' ', 0x87}));  // blink on a space
  EXPECT_FALSE(IsBlankCell(Cell{' ', 0x10}));
  EXPECT_FALSE(IsBlankCell(Cell{0x00, 0x00}));
}

}  // namespace
}  // namespace vantorel::testing
