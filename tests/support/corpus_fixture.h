#pragma once
// Tests on the shared corpus of real-world art: skipped when the corpus is absent, failed
// when it is absent under CI, which always has it beside the clone.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace vantorel::testing {

class Corpus : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::filesystem::is_directory(VANTOREL_CORPUS_DIR)) return;
    if (std::getenv("CI")) FAIL() << "no corpus at " << VANTOREL_CORPUS_DIR << " under CI";
    GTEST_SKIP() << "no corpus at " << VANTOREL_CORPUS_DIR;
  }
  // The full name of a corpus file, such as "ans/changelog.ans".
  static std::string Path(const std::string& name) {
    return std::string(VANTOREL_CORPUS_DIR) + "/" + name;
  }
  // Its bytes; a missing file fails the test.
  static std::string Bytes(const std::string& name) { return FileBytes(Path(name)); }
  // The bytes of the file `path`; a missing one fails the test.
  static std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in.is_open()) << path;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
};

}  // namespace vantorel::testing
