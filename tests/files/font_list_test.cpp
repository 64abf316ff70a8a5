#include "files/font_list.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "codecs/tdf_bytes.h"
#include "support/script.h"

namespace vantorel::testing {
namespace {

using namespace std::string_literals;

std::string OneGlyphFont(const std::string& name) {
  return TdfFontBytes(name, 1, 0, {{'A', {1, 1, "A\0"s}}});
}

TEST(FontFolders, TheUsersTheInstalledAndTheCurrentFilesEachOnce) {
  ScriptedSession t;
  t.s.userDataDir = "/u/";
  t.s.installedDataDir = "/i/";
  t.s.state.CurrentFileName = "/x/y/art.ans";
  EXPECT_EQ(FontFolders(t.s), (std::vector<std::string>{"/u/fonts/", "/i/fonts/", "/x/y/"}));
  t.s.installedDataDir = "/u/";
  t.s.state.CurrentFileName = "/u/fonts/art.ans";
  EXPECT_EQ(FontFolders(t.s), (std::vector<std::string>{"/u/fonts/"}));
  t.s.userDataDir = t.s.installedDataDir = "";
  t.s.state.CurrentFileName = "";
  EXPECT_TRUE(FontFolders(t.s).empty());
}

TEST(FindFonts, EveryFontOfEveryTdfFileFolderByFolder) {
  ScriptedSession t;
  t.s.userDataDir = t.dir.File("user/");
  std::filesystem::create_directories(t.dir.File("user/fonts"));
  std::filesystem::create_directories(t.dir.File("art"));
  t.dir.Write("user/fonts/b.TDF", TdfFileBytes({OneGlyphFont("Bee"), OneGlyphFont("Bumble")}));
  t.dir.Write("user/fonts/a.tdf", TdfFileBytes({OneGlyphFont("Ant")}));
  t.dir.Write("user/fonts/bad.tdf", "not a font");
  t.dir.Write("user/fonts/notes.txt", TdfFileBytes({OneGlyphFont("Text")}));
  t.dir.Write("art/c.tdf", TdfFileBytes({OneGlyphFont("Cat")}));
  t.s.state.CurrentFileName = t.dir.File("art/logo.ans");
  std::vector<std::string> found;
  const FontSearch search = FindFonts(t.s);
  for (const FoundFont& font : search.Fonts)
    found.push_back(font.Name + " " + std::filesystem::path(font.File).filename().string() + " " +
                    std::to_string(font.Index));
  EXPECT_EQ(found, (std::vector<std::string>{"Ant a.tdf 0", "Bee b.TDF 0", "Bumble b.TDF 1",
                                             "Cat c.tdf 0"}));
}

TEST(LoadFont, TheFontAtItsIndexOrWhyNot) {
  ScriptedSession t;
  t.dir.Write("two.tdf", TdfFileBytes({OneGlyphFont("One"), OneGlyphFont("Two")}));
  t.dir.Write("bad.tdf", "\x13TheDraw");
  EXPECT_EQ(LoadFont(t.dir.File("two.tdf"), 1).Font->Name, "Two");
  EXPECT_EQ(LoadFont(t.dir.File("two.tdf"), 2).Error,
            t.dir.File("two.tdf") + " holds 2 fonts: the index takes 0..1");
  EXPECT_EQ(LoadFont(t.dir.File("bad.tdf"), 0).Error,
            t.dir.File("bad.tdf") + ": not a TDF font file (no TDF signature)");
  EXPECT_EQ(LoadFont(t.dir.File("none.tdf"), 0).Error, "cannot open " + t.dir.File("none.tdf"));
}

}  // namespace
}  // namespace vantorel::testing
