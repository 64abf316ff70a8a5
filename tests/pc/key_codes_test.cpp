#include "pc/key_codes.h"

#include <gtest/gtest.h>

#include <array>

namespace vantorel {
namespace {

// Key tables are built from these at compile time.
static_assert(AltKey('Y') == 0x1500);
static_assert(AltKey('f') == 0x2100);
static_assert(AltKey('9') == 0x8000);
static_assert(ScanOf(AltKey('0')) == scan::Alt0);
static_assert(ScanCodeOfChar('M') == 0x32);

TEST(KeyCodes, FKeyNumbersCountEachRangeOfTenKeysOnly) {
  auto numbers = [](uint8_t scanCode) {
    return std::array{FKeyNumber(scanCode), AltFKeyNumber(scanCode), CtrlFKeyNumber(scanCode)};
  };
  for (int n = 1; n <= 10; ++n) {
    EXPECT_EQ(numbers(ScanOf(key::F(n))), (std::array{n, 0, 0}));
    EXPECT_EQ(numbers(ScanOf(key::AltF(n))), (std::array{0, n, 0}));
    EXPECT_EQ(numbers(ScanOf(key::CtrlF(n))), (std::array{0, 0, n}));
  }
  // Caps Lock and Num Lock on either side of F1..F10, Shift-F10 below Ctrl-F1, Ctrl-PrtSc
  // above Alt-F10, F11.
  for (const int other : {0x3A, 0x45, 0x5D, 0x72, 0x85, 0x00}) {
    EXPECT_EQ(numbers(static_cast<uint8_t>(other)), (std::array{0, 0, 0})) << other;
  }
}

}  // namespace
}  // namespace vantorel
