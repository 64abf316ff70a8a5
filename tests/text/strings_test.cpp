#include "text/strings.h"

#include <gtest/gtest.h>

namespace vantorel::testing {
namespace {

TEST(Strings, FixedWidthsAndCase) {
  EXPECT_EQ(TwoDigits(7), "07");
  EXPECT_EQ(TwoDigits(0), "00");
  EXPECT_EQ(TwoDigits(12), "12");
  EXPECT_EQ(TwoDigits(200), "200");
  EXPECT_EQ(PadRight("1", 2), "1 ");
  EXPECT_EQ(PadRight("ABCDE", 3), "ABC");
  EXPECT_EQ(PadRight("", 0), "");
  EXPECT_EQ(UpperCase("abz{`AZ1\x84"), "ABZ{`AZ1\x84") << "a..z only";
  EXPECT_EQ(IntToStr(-2147483648LL), "-2147483648");
  EXPECT_EQ(IntToStr(0), "0");
  EXPECT_EQ(GroupedInt(0), "0");
  EXPECT_EQ(GroupedInt(999), "999");
  EXPECT_EQ(GroupedInt(1000), "1,000");
  EXPECT_EQ(GroupedInt(115200), "115,200");
  EXPECT_EQ(GroupedInt(1234567), "1,234,567");
}

TEST(Strings, NamesAndSpaces) {
  EXPECT_EQ(StripExtension("ART.ANS"), "ART");
  EXPECT_EQ(StripExtension("ART"), "ART");
  EXPECT_EQ(StripExtension("A.B.C"), "A");
  EXPECT_EQ(StripExtension("/home/me/my.art/LOGO.ANS"), "/home/me/my.art/LOGO");
  EXPECT_EQ(StripExtension("/home/me/my.art/LOGO"), "/home/me/my.art/LOGO");
  EXPECT_EQ(TrimSpaces("  A B  "), "A B");
  EXPECT_EQ(TrimSpaces("   "), "");
  EXPECT_EQ(TrimSpaces("\tA "), "\tA") << "spaces only";
  EXPECT_TRUE(ContainsIgnoringCase("Logo.ans", ".ANS"));
  EXPECT_FALSE(ContainsIgnoringCase("Logo.asc", ".ANS"));
}

struct NumberCase {
  const char* text;
  int32_t value;
};

class StrToIntCases : public ::testing::TestWithParam<NumberCase> {};

TEST_P(StrToIntCases, ReadsOrGivesMinusOne) {
  EXPECT_EQ(StrToInt(GetParam().text), GetParam().value) << "'" << GetParam().text << "'";
}

INSTANTIATE_TEST_SUITE_P(
    StrToInt, StrToIntCases,
    ::testing::Values(NumberCase{"", -1}, NumberCase{"12a", -1}, NumberCase{"12 ", -1},
                      NumberCase{" ", -1}, NumberCase{"-", -1}, NumberCase{"$", -1},
                      NumberCase{"+-5", -1}, NumberCase{"1.5", -1}, NumberCase{"0", 0},
                      NumberCase{"15", 15}, NumberCase{"  15", 15}, NumberCase{"007", 7},
                      NumberCase{"+5", 5}, NumberCase{"-5", -5},
                      // hexadecimal after $, either case
                      NumberCase{"$ff", 255}, NumberCase{"$1A", 26}, NumberCase{"-$10", -16},
                      NumberCase{"$g", -1}, NumberCase{"12$", -1},
                      // the 32-bit range
                      NumberCase{"2147483647", 2147483647}, NumberCase{"2147483648", -1},
                      NumberCase{"-2147483648", INT32_MIN}, NumberCase{"-2147483649", -1},
                      NumberCase{"99999999999999999999", -1}, NumberCase{"$7FFFFFFF", 2147483647},
                      NumberCase{"$100000000", -1}));

}  // namespace
}  // namespace vantorel::testing
