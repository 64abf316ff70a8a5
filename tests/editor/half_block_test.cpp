#include "editor/half_block.h"

#include <gtest/gtest.h>

#include "pc/attribute.h"

namespace vantorel {
namespace {

TEST(HalfBlock, ReadsEachCharacterAsTwoHalves) {
  struct Case {
    Cell cell;
    bool ice;
    Halves halves;
  };
  const Case cases[] = {
      {{kUpperHalfBlock, 0x1C}, false, {12, 1}},
      {{kLowerHalfBlock, 0x1C}, false, {1, 12}},
      {{kFullBlock, 0x1C}, false, {12, 12}},
      {{' ', 0x1C}, false, {1, 1}},
      {{'A', 0x9C}, false, {1, 1}},  // blink is not a colour
      {{'A', 0x9C}, true, {9, 9}},
      {{kUpperHalfBlock, 0xE4}, true, {4, 14}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReadHalves(c.cell, c.ice), c.halves) << int{c.cell.Char} << " " << int{c.cell.Attr};
  }
}

// Every pair of colours, in and out of iCE mode, painted last in either half: the cell reads
// back as both colours, except that out of iCE mode two different colours 8..15 leave the
// half painted last its colour and the other its dark twin. The character is the one an
// artist would type: a space for a colour a background can show, █ for another, ▀ unless a
// colour 8..15 would land in a background that cannot show it.
TEST(HalfBlock, ComposesEveryPairOfColours) {
  for (const bool ice : {false, true}) {
    const int backgrounds = Backgrounds(ice);
    for (int upper = 0; upper < 16; ++upper) {
      for (int lower = 0; lower < 16; ++lower) {
        for (const Half last : {Half::Upper, Half::Lower}) {
          const Cell cell = ComposeHalves({upper, lower}, ice, last);
          Halves shown{upper, lower};
          const bool fallback = upper != lower && upper >= backgrounds && lower >= backgrounds;
          if (fallback && last == Half::Upper) shown.Lower = lower - kBright;
          if (fallback && last == Half::Lower) shown.Upper = upper - kBright;
          uint8_t ch = kUpperHalfBlock;
          if (upper == lower)
            ch = upper < backgrounds ? ' ' : kFullBlock;
          else if (shown.Lower >= backgrounds)
            ch = kLowerHalfBlock;
          const std::string what = "upper " + std::to_string(upper) + " lower " +
                                   std::to_string(lower) + (ice ? " iCE" : "") +
                                   (last == Half::Upper ? " upper last" : " lower last");
          EXPECT_EQ(ReadHalves(cell, ice), shown) << what;
          EXPECT_EQ(cell.Char, ch) << what;
          EXPECT_FALSE(Blink(cell.Attr, ice)) << what;
        }
      }
    }
  }
}

}  // namespace
}  // namespace vantorel
