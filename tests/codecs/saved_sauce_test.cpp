#include "codecs/saved_sauce.h"

#include <gtest/gtest.h>

#include <string>

#include "codecs/sauce.h"

namespace vantorel::testing {
namespace {

// The facts of the file replace the record's; its credits, comments, font and other flags
// stay; the iCE flag follows the image.
TEST(SavedSauce, TheFactsOfTheSavedFile) {
  SauceRecord loaded;
  loaded.Title = "Night";
  loaded.Date = "19960704";
  loaded.FileSize = 999;
  loaded.DataType = 6;
  loaded.FileType = 9;
  loaded.TInfo1 = 44;
  loaded.TInfo2 = 3;
  loaded.TInfo3 = 16;
  loaded.Comments = 1;
  loaded.TFlags = 0x13;
  loaded.TInfoS = "IBM VGA";
  loaded.CommentLines = {"c"};
  struct Case {
    SavedFile file;
    uint8_t dataType, fileType, tFlags;
  };
  const Case cases[] = {
      {{FileFormat::Ansi, 1234, 80, 25, true}, 1, 1, 0x13},
      {{FileFormat::Ansi, 1234, 80, 25, false}, 1, 1, 0x12},
      {{FileFormat::Pipe, 1234, 80, 25, false}, 1, 0, 0x12},
      {{FileFormat::Ascii, 1234, 80, 25, true}, 1, 0, 0x13},
      {{FileFormat::Binary, 1234, 160, 25, true}, 5, 80, 0x13},
      {{FileFormat::Binary, 1234, 81, 25, false}, 5, 40, 0x12},
  };
  for (const Case& c : cases) {
    SauceRecord expected = loaded;
    expected.FileSize = 1234;
    expected.DataType = c.dataType;
    expected.FileType = c.fileType;
    expected.TInfo1 = static_cast<uint16_t>(c.file.Width);
    expected.TInfo2 = 25;
    expected.TFlags = c.tFlags;
    EXPECT_EQ(SavedSauce(loaded, c.file, "20250102"), expected) << c.file.Width;
  }
  SauceRecord entered;  // as the SAUCE page gives it: no date yet
  entered.Title = "New";
  EXPECT_EQ(SavedSauce(entered, {FileFormat::Ansi, 1, 80, 1, false}, "20250102").Date, "20250102");
}

TEST(SavedSauce, TodaysDateIsEightDigits) {
  const std::string today = TodaysSauceDate();
  ASSERT_EQ(today.size(), 8u);
  EXPECT_EQ(today.find_first_not_of("0123456789"), std::string::npos);
  EXPECT_GE(today, "20240101");
}

}  // namespace
}  // namespace vantorel::testing
