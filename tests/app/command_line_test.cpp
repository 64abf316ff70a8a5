#include "app/command_line.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <regex>
#include <string>
#include <vector>

#include "codecs/formats.h"

namespace vantorel::testing {
namespace {

// The arguments come without the program's name, so an empty list stands for a start with no
// arguments.
ParsedCommandLine Parse(std::vector<std::string> args) { return ParseCommandLine(args); }

TEST(CommandLine, ModesOperandsAndValues) {
  EXPECT_EQ(Parse({}).Line.Mode, RunMode::Edit);
  EXPECT_EQ(Parse({"art.ans"}).Line.Files, std::vector<std::string>{"art.ans"});
  EXPECT_EQ(Parse({"-h"}).Line.Mode, RunMode::Help);
  EXPECT_EQ(Parse({"--version"}).Line.Mode, RunMode::Version);
  EXPECT_EQ(Parse({"-V", "--help"}).Line.Mode, RunMode::Help);  // help wins
  EXPECT_EQ(Parse({"--help", "--bogus"}).Error, "unknown option '--bogus'");
  EXPECT_TRUE(Parse({"--no-mouse", "x.ans"}).Line.NoMouse);

  // "--" ends the options: a file may start with "-".
  const CommandLine dashed = Parse({"--", "-odd.ans"}).Line;
  EXPECT_EQ(dashed.Mode, RunMode::Edit);
  EXPECT_EQ(dashed.Files, std::vector<std::string>{"-odd.ans"});

  const CommandLine convert =
      Parse({"in.bin", "--convert", "--width=40", "--format", ".ASC", "out.x"}).Line;
  EXPECT_EQ(convert.Mode, RunMode::Convert);
  EXPECT_EQ(convert.Files, (std::vector<std::string>{"in.bin", "out.x"}));
  EXPECT_EQ(convert.Width, 40);
  EXPECT_EQ(convert.Format, FileFormat::Pipe);

  const CommandLine batch = Parse({"--convert", "--to", "bin", "a.ans", "b.ans", "c"}).Line;
  EXPECT_TRUE(batch.EachBeside);
  EXPECT_EQ(batch.Format, FileFormat::Binary);
  EXPECT_EQ(batch.Files.size(), 3u);

  const CommandLine png = Parse({"--png", "--font", "topaz+", "--bits=9", "a.ans", "a.png"}).Line;
  EXPECT_EQ(png.Mode, RunMode::Png);
  EXPECT_EQ(png.Style.Font, "topaz+");
  EXPECT_EQ(png.Style.Bits, 9);

  const CommandLine text =
      Parse({"--font-text", "f.tdf", "--font-index=4", "--", "-Hi-", "logo.bin"}).Line;
  EXPECT_EQ(text.Mode, RunMode::FontText);
  EXPECT_EQ(text.FontFile, "f.tdf");
  EXPECT_EQ(text.FontIndex, 4);
  EXPECT_EQ(text.Files, (std::vector<std::string>{"-Hi-", "logo.bin"}));
}

TEST(CommandLine, UsageErrors) {
  const struct {
    std::vector<std::string> args;
    const char* error;
  } cases[] = {
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"-x"}, "unknown option '-x'"},
      {{"-hV"}, "unknown option '-hV'"},
      {{"a.ans", "b.ans"}, "one FILE at most"},
      {{"--help=yes"}, "option '--help' takes no value"},
      {{"--convert", "a.ans", "--width"}, "option '--width' needs N"},
      {{"--convert", "--width", "10000", "a.bin", "b.ans"}, "--width takes 1..9999"},
      {{"--convert", "--width", "x", "a.bin", "b.ans"}, "--width takes 1..9999"},
      {{"--convert", "--format", "png", "a", "b"},
       "unknown format 'png' (ans, asc, bin, txt, utf8 or xb)"},
      {{"--convert", "a.ans"}, "--convert takes IN and OUT (or --to FMT and FILEs)"},
      {{"--convert", "a.ans", "b.xyz"},
       "cannot tell the format of b.xyz: name it .ANS, .ASC, .BIN, .TXT, .UTF8.ANS or .XB, or "
       "give --format"},
      {{"--convert", "--to", "ans"}, "--convert --to FMT takes one FILE or more"},
      {{"--to", "ans", "a.bin"}, "--to and --format need --convert"},
      {{"--png", "a.ans"}, "--png takes IN and OUT.png"},
      {{"--png", "--convert", "a", "b"}, "--convert, --png and --font-text exclude each other"},
      {{"--font-text", "f.tdf", "--png", "a", "b"},
       "--convert, --png and --font-text exclude each other"},
      {{"--font-text", "f.tdf", "Hi"}, "--font-text takes FONT, TEXT and OUT"},
      {{"--font-text", "f.tdf", "Hi", "out.png"},
       "cannot tell the format of out.png: name it .ANS, .ASC, .BIN or .TXT, or give --format"},
      {{"--font-text", "f.tdf", "--font-index", "x", "Hi", "a.ans"},
       "--font-index takes a number from 0"},
      {{"--font-index", "1", "a.ans"}, "--font-index needs --font-text"},
      {{"--png", "--bits", "10", "a", "b"}, "--bits takes 8 or 9"},
  };
  for (const auto& c : cases) EXPECT_EQ(Parse(c.args).Error, c.error) << c.args[0];
  EXPECT_TRUE(Parse({"--png", "--font", "comic", "a", "b"})
                  .Error.starts_with("unknown font 'comic'; fonts: 80x25, 80x50"));
}

TEST(CommandLine, HelpNamesEveryOption) {
  // The options are searched for together with their short forms and value names, so renaming FMT
  // or N in the usage text fails here as well.
  const std::string usage = UsageText();
  for (const char* option : {"-h, --help", "-V, --version", "--convert", "--png", "--format FMT",
                             "--to FMT", "--width N", "--font NAME", "--bits N", "--no-mouse"})
    EXPECT_NE(usage.find(option), std::string::npos) << option;
  // Compares the whole text with its line end, so this line has to change with every new version
  // number.
  EXPECT_EQ(VersionText(), "vantorel 1.121\n");
}

// The bash completion offers the formats the --format help line lists after its colon
// ("ans, asc (pipe codes), bin or txt"): exactly the formats the option takes.
TEST(CommandLine, FormatHelpListsEveryFormat) {
  const std::string usage = UsageText();
  const size_t at = usage.find("\n      --format FMT");
  ASSERT_NE(at, std::string::npos);
  const size_t line = at + 1;
  std::string list = usage.substr(line, usage.find('\n', line) - line);
  list = std::regex_replace(list.substr(list.find(": ") + 2), std::regex(" \\([^)]*\\)"), "");
  std::vector<std::string> listed, taken;
  const std::regex separator(", | or ");
  for (std::sregex_token_iterator it(list.begin(), list.end(), separator, -1), end; it != end; ++it)
    listed.push_back(*it);
  for (const FormatInfo& info : kFormats) {
    std::string name = std::string(info.Extension).substr(1);
    name = name.substr(0, name.find('.'));  // utf8
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_EQ(Parse({"--convert", "--format", name, "a", "b"}).Line.Format, info.Format) << name;
    taken.push_back(name);
  }
  std::sort(listed.begin(), listed.end());
  std::sort(taken.begin(), taken.end());
  EXPECT_EQ(listed, taken);
}

}  // namespace
}  // namespace vantorel::testing
