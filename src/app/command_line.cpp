#include "app/command_line.h"

#include <algorithm>
#include <cctype>

#include "console/version.h"
#include "image/image_buffer.h"
#include "text/strings.h"

namespace vantorel {

namespace {

// An option: its names, the name of its value (none for a switch), its help line and what
// it does with the value; a non-empty return is a usage error.
struct Option {
  const char* Long;
  char Short;
  const char* Value;
  std::string Help;
  // A plain function pointer, so the table's lambdas can capture nothing and must return exactly
  // std::string; this is why they return std::string() rather than "".
  std::string (*Apply)(CommandLine& line, std::string_view value);
};

bool IsFileTool(RunMode mode) {
  return mode == RunMode::Convert || mode == RunMode::Png || mode == RunMode::FontText;
}

std::string SetMode(CommandLine& line, RunMode mode) {
  if (IsFileTool(line.Mode) && IsFileTool(mode) && line.Mode != mode)
    return "--convert, --png and --font-text exclude each other";
  if (line.Mode != RunMode::Help && line.Mode != RunMode::Version) line.Mode = mode;
  return "";
}

// The name the command line gives a format: the first part of its extension, in lower case
// ("ans", "utf8").
std::string CommandLineName(const FormatInfo& info) {
  std::string name(std::string_view(info.Extension).substr(1));
  name = name.substr(0, name.find('.'));
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name;
}

// The formats as the command line names them, in the order of their extensions: "ans, asc
// or txt" (with each one's aside, "asc (pipe codes)", when `asides`), or as extensions,
// ".ANS, .ASC or .TXT".
std::string ListOfFormats(bool asExtensions, bool asides = false) {
  std::vector<const FormatInfo*> formats;
  for (const FormatInfo& info : kFormats) formats.push_back(&info);
  std::sort(formats.begin(), formats.end(), [](const FormatInfo* a, const FormatInfo* b) {
    return std::string_view(a->Extension) < std::string_view(b->Extension);
  });
  std::string list;
  for (size_t i = 0; i < formats.size(); ++i) {
    list += i == 0 ? "" : i + 1 == formats.size() ? " or " : ", ";
    list += asExtensions ? std::string(formats[i]->Extension) : CommandLineName(*formats[i]);
    if (asides && formats[i]->Aside) list += std::string(" (") + formats[i]->Aside + ")";
  }
  return list;
}

std::string SetFormat(CommandLine& line, std::string_view value) {
  const std::string name = UpperCase(std::string(value.starts_with('.') ? value.substr(1) : value));
  for (const FormatInfo& info : kFormats)
    if (name == UpperCase(CommandLineName(info)) ||
        name == std::string_view(info.Extension).substr(1)) {
      line.Format = info.Format;
      return "";
    }
  return "unknown format '" + std::string(value) + "' (" + ListOfFormats(false) + ")";
}

// A number of at most four digits within min..max, or nothing.
std::optional<int> NumberIn(std::string_view value, int min, int max) {
  // Four digits cannot overflow an int. Leading zeros count towards the four: "0080" gives 80,
  // "00080" gives nothing.
  if (value.empty() || value.size() > 4) return std::nullopt;
  // Signs and spaces are refused here, before the conversion sees them.
  for (char c : value)
    if (c < '0' || c > '9') return std::nullopt;
  const int n = StrToInt(std::string(value));
  if (n < min || n > max) return std::nullopt;
  return n;
}

const Option kOptions[] = {
    {"help", 'h', nullptr, "show this help and exit",
     [](CommandLine& l, std::string_view) {
       l.Mode = RunMode::Help;
       return std::string();
     }},
    {"version", 'V', nullptr, "show the version and exit",
     [](CommandLine& l, std::string_view) {
       // Help wins over version, whichever comes first.
       if (l.Mode != RunMode::Help) l.Mode = RunMode::Version;
       return std::string();
     }},
    {"convert", 0, nullptr, "convert IN to OUT, or with --to every FILE beside itself",
     [](CommandLine& l, std::string_view) { return SetMode(l, RunMode::Convert); }},
    {"png", 0, nullptr, "draw IN as the picture OUT.png",
     [](CommandLine& l, std::string_view) { return SetMode(l, RunMode::Png); }},
    {"format", 0, "FMT", "OUT's format: " + ListOfFormats(false, true), SetFormat},
    {"to", 0, "FMT", "convert every FILE beside itself to FMT",
     [](CommandLine& l, std::string_view v) {
       l.EachBeside = true;
       return SetFormat(l, v);
     }},
    {"colors", 0, "DEPTH", "UTF-8 ANSI's colour codes: 16 (the default) or 24bit",
     [](CommandLine& l, std::string_view v) {
       if (v != "16" && v != "24bit") return std::string("--colors takes 16 or 24bit");
       l.TrueColour = v == "24bit";
       return std::string();
     }},
    {"width", 0, "N", "row width of a Binary file, 1..9999 (default: SAUCE, else 80)",
     [](CommandLine& l, std::string_view v) {
       const std::optional<int> n = NumberIn(v, 1, kMaxFileWidth);
       if (!n) return "--width takes 1.." + IntToStr(kMaxFileWidth);
       l.Width = *n;
       return std::string();
     }},
    {"font", 0, "NAME", "the picture's font (default 80x25; see vantorel(1))",
     [](CommandLine& l, std::string_view v) {
       if (!IsPngFont(v)) return "unknown font '" + std::string(v) + "'; fonts: " + PngFontNames();
       l.Style.Font = std::string(v);
       return std::string();
     }},
    {"bits", 0, "N", "8 or 9 pixel columns a character (default 8)",
     [](CommandLine& l, std::string_view v) {
       const std::optional<int> n = NumberIn(v, 8, 9);
       if (!n) return std::string("--bits takes 8 or 9");
       l.Style.Bits = *n;
       return std::string();
     }},
    {"font-text", 0, "FONT", "draw TEXT in the TDF font FONT as the image OUT",
     [](CommandLine& l, std::string_view v) {
       l.FontFile = std::string(v);
       return SetMode(l, RunMode::FontText);
     }},
    {"font-index", 0, "N", "the font of a file of several, from 0 (default 0)",
     [](CommandLine& l, std::string_view v) {
       const std::optional<int> n = NumberIn(v, 0, 9999);
       if (!n) return std::string("--font-index takes a number from 0");
       l.FontIndex = *n;
       return std::string();
     }},
    {"no-mouse", 0, nullptr, "leave mouse reporting off",
     [](CommandLine& l, std::string_view) {
       l.NoMouse = true;
       return std::string();
     }},
};

const Option* FindLong(std::string_view name) {
  for (const Option& option : kOptions)
    if (name == option.Long) return &option;
  return nullptr;
}

const Option* FindShort(char name) {
  // Options without a short form hold 0 and are passed over, so they match no character.
  for (const Option& option : kOptions)
    if (option.Short != 0 && name == option.Short) return &option;
  return nullptr;
}

// The operand count each mode takes, checked once every option is read.
std::string CheckOperands(const CommandLine& line) {
  const size_t n = line.Files.size();
  if (line.FontIndex && line.Mode != RunMode::FontText && line.Mode != RunMode::Help &&
      line.Mode != RunMode::Version)
    return "--font-index needs --font-text";
  switch (line.Mode) {
    case RunMode::Help:
    case RunMode::Version: return "";
    case RunMode::Edit:
      if (line.EachBeside || line.Format) return "--to and --format need --convert";
      return n <= 1 ? "" : "one FILE at most";
    case RunMode::Png: return n == 2 ? "" : "--png takes IN and OUT.png";
    case RunMode::FontText:
      if (n != 2) return "--font-text takes FONT, TEXT and OUT";
      if (!line.Format && !FormatOfName(line.Files[1]))
        return "cannot tell the format of " + line.Files[1] +
               ": name it .ANS, .ASC, .BIN or .TXT, or give --format";
      return "";
    case RunMode::Convert:
      if (line.EachBeside) return n >= 1 ? "" : "--convert --to FMT takes one FILE or more";
      if (n != 2) return "--convert takes IN and OUT (or --to FMT and FILEs)";
      if (!line.Format && !FormatOfName(line.Files[1]))
        return "cannot tell the format of " + line.Files[1] + ": name it " + ListOfFormats(true) +
               ", or give --format";
      return "";
  }
  return "";
}

}  // namespace

ParsedCommandLine ParseCommandLine(std::span<const std::string> args) {
  ParsedCommandLine parsed;
  CommandLine& line = parsed.Line;
  // Returns a copy of parsed with the error set, so a caller can write "return fail(...)". Its
  // Line keeps whatever was read before the error.
  auto fail = [&parsed](std::string message) {
    parsed.Error = std::move(message);
    return parsed;
  };
  bool optionsEnded = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // A lone "-" is an operand, and after "--" so is a name such as "-art.ans".
    if (optionsEnded || arg == "-" || !arg.starts_with('-')) {
      line.Files.push_back(arg);
      continue;
    }
    if (arg == "--") {
      optionsEnded = true;
      continue;
    }
    const Option* option = nullptr;
    // Tells an empty value from none: "--to=" has the value "" and goes to Apply, while "--to"
    // takes the next argument.
    std::optional<std::string> value;
    if (arg.starts_with("--")) {
      // For "--format=ans" the '=' is at 8, so the name is the 6 characters from 2, "format".
      // Without '=' the name runs to the end.
      const size_t equals = arg.find('=');
      option = FindLong(std::string_view(arg).substr(
          2, equals == std::string::npos ? std::string::npos : equals - 2));
      if (equals != std::string::npos) value = arg.substr(equals + 1);
    } else if (arg.size() == 2) {
      // Short options cannot be joined: "-hV" has three characters, finds no option and is
      // reported as unknown.
      option = FindShort(arg[1]);
    }
    if (!option) return fail("unknown option '" + arg + "'");
    if (option->Value && !value) {
      if (i + 1 == args.size()) return fail("option '" + arg + "' needs " + option->Value);
      // The next argument is taken even when it starts with a dash, and stepping i keeps it from
      // being read again as an option or operand.
      value = args[++i];
    }
    if (!option->Value && value)
      return fail("option '--" + std::string(option->Long) + "' takes no value");
    if (std::string error = option->Apply(line, value.value_or("")); !error.empty())
      return fail(error);
  }
  // Waits for the loop's end because options may follow the operands, as in "a.bin b.ans
  // --convert".
  if (std::string error = CheckOperands(line); !error.empty()) return fail(error);
  return parsed;
}

std::string UsageText() {
  std::string text =
      "Usage: vantorel [OPTION]... [FILE]\n"
      "       vantorel --convert [--format FMT] [--colors DEPTH] [--width N] IN OUT\n"
      "       vantorel --convert --to FMT [--colors DEPTH] [--width N] FILE...\n"
      "       vantorel --png [--font NAME] [--bits N] [--width N] IN OUT.png\n"
      "       vantorel --font-text FONT [--font-index N] TEXT OUT\n"
      "Edit the colour text art FILE of bulletin-board systems, or convert art files.\n\n"
      "Options:\n";
  for (const Option& option : kOptions) {
    std::string names = option.Short ? std::string("  -") + option.Short + ", --" : "      --";
    names += option.Long;
    if (option.Value) names += std::string(" ") + option.Value;
    text +=
        names + std::string(names.size() < 22 ? 22 - names.size() : 1, ' ') + option.Help + "\n";
  }
  text +=
      "  --                  end of the options\n\n"
      "Exit status: 0 done, 1 a file could not be read, converted or written, 2 a bad\n"
      "command line. See vantorel(1).\n";
  return text;
}

std::string VersionText() {
  return std::string("vantorel ") + kVersionMajor + "." + kVersionMinor + "\n";
}

}  // namespace vantorel
