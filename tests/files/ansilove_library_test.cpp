#include "files/ansilove_library.h"

#include <gtest/gtest.h>

namespace vantorel::testing {
namespace {

TEST(AnsiloveLibrary, LoadsTheInstalledLibraryOnceAndNoMissingOne) {
  EXPECT_FALSE(LoadAnsilove("libansilove-missing.so.0"));
  const AnsiloveLibrary* library = Ansilove();
  ASSERT_NE(library, nullptr);
  EXPECT_EQ(Ansilove(), library);
  EXPECT_NE(library->Binary, nullptr);
}

}  // namespace
}  // namespace vantorel::testing
